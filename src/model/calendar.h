// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The relay's calendar: the years 2000..2099, weeks from Monday (1) to Sunday (7), and
// the names of the days and months as the program shows them.
namespace ziru {

constexpr int kMinutesPerDay = 1440;
constexpr int kMinutesPerWeek = 7 * kMinutesPerDay;

// Day of the week of a date of the years 2000..2099: 1 Monday .. 7 Sunday.
int DayOfWeek(int year, int month, int day);

// Days in a month as the clock track bars limit them (February has 29 days in every
// year divisible by 4).
int DaysInMonth(int year, int month);

// "Monday" / "Pazartesi" for weekday 1 .. "Sunday" / "Pazar" for 7; empty outside.
std::string_view WeekdayName(int weekday, bool english);
// "January" / "Ocak" for month 1 .. "December" / "Aralık" for 12; empty outside.
std::string_view MonthName(int month, bool english);
// The weekly alarm table's column headers: "Mon" / "Pzt" for weekday 1 .. "Sun" / "Paz";
// empty outside.
std::string_view WeekdayAbbreviation(int weekday, bool english);
// The weekday (1..7) that an English name names: the table's abbreviation ("Thr"), the
// full name or its first three letters or more ("Thu", "Thurs", "Thursday"), the case
// ignored; 0 for any other text.
int WeekdayOfEnglishName(std::string_view name);

} // namespace ziru
