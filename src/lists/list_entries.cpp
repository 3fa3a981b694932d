/*
 * Builds and parses the GBK texts that the schedule and shopping windows put into the editor. The
 * scanning helpers work on bytes: NumberLength measures a leading decimal, FindCharacters steps
 * one GBK character at a time, and ReadField pulls out date numbers. ReadDecimal reads prices as
 * doubles. Fen rounds them to whole fen and SaturatingAdd sums them, so a total is exact to the
 * fen and clamps at the 64-bit limits instead of wrapping.
 */
#include "lists/list_entries.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/gbk.h"
#include "base/number_text.h"

namespace kalamo {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i;
}

// Length of the decimal number at the start of s, 0 for none.
std::size_t NumberLength(std::string_view s) {
    std::size_t i = 0;
    // Traced on "-.5e3x": sign, no integer digits, then '.', fraction "5" (digits now true), then
    // "e3"; the result is 5.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t intStart = i;
    i = SkipDigits(s, i);
    bool digits = i > intStart;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fracEnd = SkipDigits(s, i + 1);
        digits = digits || fracEnd > i + 1;
        i = fracEnd;
    }
    // A lone sign or point, as in "+" or ".", is no number.
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t expEnd = SkipDigits(s, j);
        // The exponent is taken only when it has digits: "2e+" gives 1 and "2e5" gives 3.
        if (expEnd > j) i = expEnd;
    }
    return i;
}

// The first match of `needle` that starts on a character of `text` at `from` or later, so
// that the end of one character and the start of the next never make a match.
std::size_t FindCharacters(std::string_view text, std::string_view needle, std::size_t from) {
    // Advancing by GbkCharLength means a match can start only at a character boundary, never on
    // the trailing byte of a two-byte character.
    for (std::size_t i = from; i + needle.size() <= text.size(); i += GbkCharLength(text, i))
        if (text.compare(i, needle.size(), needle) == 0) return i;
    return std::string_view::npos;
}

// A price to the nearest fen; saturates at the 64-bit range.
std::int64_t Fen(double price) {
    // For example, 3.5 yuan becomes 350 fen.
    const double fen = std::round(price * 100);
    // This limit stays below 2^63 (about 9.22e18), so the cast below is always in range.
    constexpr double kLimit = 9.2e18;
    if (fen >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (fen <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(fen);
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // Overflow can happen only in the direction of b's sign, so that sign picks the bound.
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
}

// The next run of digits at or after *i, -1 when there is none or it is too long for a date.
int ReadField(std::string_view text, std::size_t* i) {
    while (*i < text.size() && !IsDigit(text[*i])) ++*i;
    const std::size_t start = *i;
    *i = SkipDigits(text, *i);
    // No digits, or more than four, gives -1; *i is left past the run in either case, so the next
    // field starts after it.
    if (*i == start || *i - start > 4) return -1;
    int value = 0;
    // At most four digits, so the value always fits an int.
    std::from_chars(text.data() + start, text.data() + *i, value);
    return value;
}

}  // namespace

std::string ScheduleEntry(const LocalDateTime& date, const std::string& hour,
                          const std::string& minute, const std::string& content, bool newLine) {
    // Line breaks are CRLF.
    std::string entry = newLine ? "\r\n[" : "[";
    entry += std::to_string(date.year) + "年" + std::to_string(date.month) + "月" +
             std::to_string(date.day) + "日 ";
    entry += (hour.empty() ? "*" : hour) + "时" + (minute.empty() ? "*" : minute) + "分]### ";
    return entry + content;
}

std::optional<LocalDateTime> DateOfDateBox(std::string_view text) {
    std::size_t i = 0;
    LocalDateTime d;
    d.year = ReadField(text, &i);
    d.month = ReadField(text, &i);
    d.day = ReadField(text, &i);
    // A -1 field fails these checks. Fields after the day, such as a time, are never read:
    // "2016-02-03 10:20" gives 2016, 2, 3.
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) return std::nullopt;
    return d;
}

std::string DateBoxText(const LocalDateTime& date) {
    char text[32];
    // Zero-padded: 2016, 2, 3 gives "2016-02-03".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

double ReadDecimal(std::string_view gbk) {
    // Full-width digits and signs become ASCII before scanning.
    const std::string ascii = MapFullWidthToAscii(gbk);
    std::string_view s = ascii;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    const std::size_t length = NumberLength(s);
    if (length == 0) return 0;
    // from_chars takes no "+" and, unlike strtod, never a locale's decimal comma.
    const std::size_t start = s.front() == '+' ? 1 : 0;
    double value = 0;
    const std::from_chars_result read = std::from_chars(s.data() + start, s.data() + length, value);
    // A value out of range sets ec, so it reads as 0.
    if (read.ec != std::errc() || !std::isfinite(value)) return 0;
    return value;
}

std::string PriceText(double price) {
    // -0 == 0 holds, so negative zero and NaN also end up as +0.
    if (!std::isfinite(price) || price == 0) price = 0;  // no "inf", no "-0"
    char buffer[40];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, price, std::chars_format::general, 13);
    return std::string(buffer, written.ptr);
}

std::string ShoppingItemEntry(const std::string& name, const std::string& quantity,
                              const std::string& price, bool newLine) {
    std::string entry = newLine ? "\r\n[购物清单 #商品名称： " : "[购物清单 #商品名称： ";
    entry += name + "   #商品数量： " + quantity + "   #预计价格： " + price;
    // With newLine the entry ends "元]###"; without it, a trailing space follows.
    return entry + (newLine ? "元]###" : "元]### ");
}

std::string ShoppingTotalLine(std::int64_t fen, bool newLine) {
    // For example, 1999 fen becomes 19.99 and is written "19.99".
    return std::string(newLine ? "\r\n" : "") + "[购物清单 #预计总计： " +
           PriceText(static_cast<double>(fen) / 100) + "元]###";
}

std::int64_t SumShoppingFen(std::string_view text) {
    static constexpr std::string_view kPrice = "#预计价格：";
    static constexpr std::string_view kYuan = "元";
    std::int64_t total = 0;
    std::size_t lineStart = 0;
    // The <= also visits a final empty line; lineEnd + 2 then passes the size and ends the loop.
    // Empty text gives a single empty line and a total of 0.
    while (lineStart <= text.size()) {
        std::size_t lineEnd = text.find("\r\n", lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        // Only the first price mark in a line counts. A total line carries a different mark, so
        // earlier totals are never summed.
        const std::size_t mark = FindCharacters(line, kPrice, 0);
        if (mark != std::string_view::npos) {
            const std::size_t from = mark + kPrice.size();
            const std::size_t yuan = FindCharacters(line, kYuan, from);
            if (yuan != std::string_view::npos)
                total = SaturatingAdd(total, Fen(ReadDecimal(line.substr(from, yuan - from))));
        }
        lineStart = lineEnd + 2;
    }
    return total;
}

}  // namespace kalamo
