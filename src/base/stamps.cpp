/*
 * Text and number forms of a LocalDateTime. CivilSeconds counts by the calendar alone, with no
 * time zone and no leap seconds.
 */
#include "base/stamps.h"

namespace kalamo {

std::string DayStamp(const LocalDateTime& t) {
    return std::to_string(t.year) + std::to_string(t.month) + std::to_string(t.day);
}

std::string HeaderStamp(const LocalDateTime& t) {
    return std::to_string(t.year) + "年" + std::to_string(t.month) + "月" + std::to_string(t.day) +
           "日" + std::to_string(t.hour) + "时" + std::to_string(t.minute) + "分" +
           std::to_string(t.second);
}

// Days from 1970-01-01 in the proleptic Gregorian calendar (Howard Hinnant's algorithm).
long long CivilSeconds(const LocalDateTime& t) {
    // January and February count as months of the year before, so each counted year runs from 1
    // March and its leap day falls last.
    const long long y = t.year - (t.month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long m = t.month;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t.day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01: y is 1969, era 4, yoe 369, doy 306, doe 135080, so days is 584388 + 135080 -
    // 719468 = 0.
    const long long days = era * 146097 + doe - 719468;
    return days * 86400 + t.hour * 3600LL + t.minute * 60LL + t.second;
}

}  // namespace kalamo
