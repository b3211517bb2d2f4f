// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/calendar.h"

#include "messages/bilingual_text.h"

#include <algorithm>
#include <cctype>

namespace ziru {

namespace {

constexpr BilingualText kWeekdays[7] = {{"Monday", "Pazartesi"},   {"Tuesday", "Salı"},
                                        {"Wednesday", "Çarşamba"}, {"Thursday", "Perşembe"},
                                        {"Friday", "Cuma"},        {"Saturday", "Cumartesi"},
                                        {"Sunday", "Pazar"}};

constexpr BilingualText kWeekdayAbbreviations[7] = {{"Mon", "Pzt"}, {"Tue", "Sal"}, {"Wed", "Çrş"},
                                                    {"Thr", "Prş"}, {"Fri", "Cum"}, {"Sat", "Cmt"},
                                                    {"Sun", "Paz"}};

constexpr BilingualText kMonths[12] = {
    {"January", "Ocak"},    {"February", "Şubat"}, {"March", "Mart"},     {"April", "Nisan"},
    {"May", "Mayıs"},       {"June", "Haziran"},   {"July", "Temmuz"},    {"August", "Ağustos"},
    {"September", "Eylül"}, {"October", "Ekim"},   {"November", "Kasım"}, {"December", "Aralık"}};

} // namespace

int DayOfWeek(int year, int month, int day)
{
    // These are month offsets for a common year and a leap year. They differ only for January and
    // February, the months before the leap day.
    static constexpr int kCommon[12] = {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};
    static constexpr int kLeap[12] = {6, 2, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};
    // Years count from 2000, and y % 4 == 0 stands for a leap year.
    const int y = year - 2000;
    // A month outside 1..12 is treated as January or December, so the table is never indexed
    // outside its 12 entries.
    const int m = std::clamp(month, 1, 12) - 1;
    const int offset = y % 4 == 0 ? kLeap[m] : kCommon[m];
    // Worked example for 1 January 2000: y = 0 and offset = kLeap[0] = 6, so (6 + 0 + 6 + 0 + 1) %
    // 7 = 6, which is Saturday. For 2 January the sum is 14 % 7 = 0, which becomes 7, Sunday.
    int d = (offset + y + 6 + y / 4 + day) % 7;
    // A negative sum, for example from a year before 2000, leaves C++'s % negative (-6..-1).
    // Adding 7 brings it into 1..6.
    if (d < 0) {
        d += 7;
    }
    return d == 0 ? 7 : d;
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int m = std::clamp(month, 1, 12);
    // February gets 29 days whenever the year is divisible by 4, with no century rule.
    if (m == 2 && year % 4 == 0) {
        return 29;
    }
    return kDays[m - 1];
}

std::string_view WeekdayName(int weekday, bool english)
{
    // in() picks the language. Any weekday outside 1..7 gets a default-constructed, empty view.
    return weekday >= 1 && weekday <= 7 ? kWeekdays[weekday - 1].in(english) : std::string_view();
}

std::string_view MonthName(int month, bool english)
{
    return month >= 1 && month <= 12 ? kMonths[month - 1].in(english) : std::string_view();
}

std::string_view WeekdayAbbreviation(int weekday, bool english)
{
    return weekday >= 1 && weekday <= 7 ? kWeekdayAbbreviations[weekday - 1].in(english)
                                        : std::string_view();
}

int WeekdayOfEnglishName(std::string_view name)
{
    // Compares two names case-insensitively by length and byte. Each byte goes to tolower as an
    // unsigned char, so bytes above 127 are never passed as negative values.
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
                   return std::tolower(x) == std::tolower(y);
               });
    };
    for (int day = 1; day <= 7; ++day) {
        const std::string_view full = kWeekdays[day - 1].english;
        // For Thursday, "thr" matches the abbreviation and "Thu" or "THURS" match a prefix of
        // "Thursday". "Th" fails both tests because prefixes need at least three letters. Days are
        // tried from Monday, and the first match wins.
        if (sameLetters(name, kWeekdayAbbreviations[day - 1].english) ||
            (name.size() >= 3 && name.size() <= full.size() &&
             sameLetters(name, full.substr(0, name.size())))) {
            return day;
        }
    }
    // Returned for an empty name, a name under three letters that is no abbreviation, or any other
    // text.
    return 0;
}

} // namespace ziru
