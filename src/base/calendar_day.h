#pragma once

#include <optional>
#include <string>

#include "base/local_time.h"

namespace kalamo {

// A calendar day as the writing record keys it, "YYYY-MM-DD", and its running number (days
// since 1970-01-01), so that day keys can be stepped and compared as numbers.
std::string DayKey(const LocalDateTime& t);
std::string DayKeyOf(long long dayNumber);
// Nothing for a text that is no such day.
std::optional<long long> DayNumberOf(const std::string& dayKey);

}  // namespace kalamo
