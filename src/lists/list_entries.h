#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/local_time.h"
#include "ui/editor_view.h"

namespace kalamo {

// The texts the planning lists put into the editor, all GBK.

// "[2016年2月3日 9时30分]### 交稿", a line break first when `newLine`. An empty hour or
// minute shows as "*"; everything else goes in exactly as typed.
std::string ScheduleEntry(const LocalDateTime& date, const std::string& hour,
                          const std::string& minute, const std::string& content, bool newLine);

// The date a date box shows as "yyyy-MM-dd"; any time of day after it is dropped. nullopt
// when the text holds no plausible date.
std::optional<LocalDateTime> DateOfDateBox(std::string_view text);
std::string DateBoxText(const LocalDateTime& date);

// The longest leading decimal number (sign, digits, fraction, exponent) after full-width
// forms are read as ASCII and leading blanks skipped; 0 when there is none or it lies
// beyond the range of a double.
double ReadDecimal(std::string_view gbk);
// Shortest form with at most 13 significant digits, as "%.13g" writes it in the C locale.
std::string PriceText(double price);

std::string ShoppingItemEntry(const std::string& name, const std::string& quantity,
                              const std::string& price, bool newLine);
// The total written as prices are written.
std::string ShoppingTotalLine(std::int64_t fen, bool newLine);
// The first price of each line, to the nearest fen, summed in fen; saturates at the 64-bit
// range.
std::int64_t SumShoppingFen(std::string_view text);

}  // namespace kalamo
