/*
 * Converts between civil dates, day numbers with 1970-01-01 as day 0, and keys of the form
 * YYYY-MM-DD. DayKey goes from date to number to key; DayNumberOf checks a key before turning it
 * back into a number.
 */
#include "base/calendar_day.h"

#include <cstdio>

namespace kalamo {
namespace {

// Howard Hinnant's days-from-civil, proleptic Gregorian.
long long DaysFromCivil(long long y, int m, int d) {
    // Years start in March so the leap day falls last; January 2000 counts in year 1999.
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Days from 1 March: 1 March gives 0, 1 January gives 306.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 days separate 0000-03-01 from 1970-01-01, making the latter day 0.
    return era * 146097 + doe - 719468;
}

int DaysInMonth(long long y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

}  // namespace

std::string DayKey(const LocalDateTime& t) {
    return DayKeyOf(DaysFromCivil(t.year, t.month, t.day));
}

std::string DayKeyOf(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const long long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    char out[32];
    std::snprintf(out, sizeof out, "%04lld-%02d-%02d", y, m, d);
    return out;
}

std::optional<long long> DayNumberOf(const std::string& key) {
    // Only the exact shape DDDD-DD-DD passes, so stoll and stoi below see digits only.
    if (key.size() != 10 || key[4] != '-' || key[7] != '-') return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (key[i] < '0' || key[i] > '9') return std::nullopt;
    const long long y = std::stoll(key.substr(0, 4));
    const int m = std::stoi(key.substr(5, 2));
    const int d = std::stoi(key.substr(8, 2));
    // Rejects impossible days, e.g. 2023-02-29.
    if (m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return std::nullopt;
    return DaysFromCivil(y, m, d);
}

}  // namespace kalamo
