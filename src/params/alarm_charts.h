// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/records_alarms.h"

#include <array>
#include <bitset>
#include <string>
#include <utility>
#include <vector>

// What the alarm editors chart under their grids, read off the same state functions the
// simulator runs (WeeklyAlarmState, YearlyAlarmState): the minutes of each weekday at
// which a weekly alarm is ON, and the days of eleven years at which a yearly alarm is ON.
// The windows draw these; `ziru show ... weekly-chart` and `yearly-chart` print them.
namespace ziru {

struct ProjectModel;

constexpr int kChartMinutesPerDay = 1440;

// ON minutes of each weekday, Monday first: 7 x 1440 state evaluations.
struct WeeklyChart
{
    std::array<std::bitset<kChartMinutesPerDay>, 7> on;
};
WeeklyChart WeeklyAlarmChart(const WeeklyAlarmRecord &alarm);

// The calendar's eleven years from `firstYear`, twelve months of 31 day slots each
// (every month has 31 slots, as the calendar draws them): 4,092 state evaluations.
constexpr int kCalendarYears = 11;
constexpr int kCalendarFirstYear = 2009;
constexpr int kCalendarLastFirstYear = 2089; // the last eleven years end in 2099
struct YearlyCalendar
{
    int firstYear = kCalendarFirstYear;
    std::array<std::array<std::bitset<31>, 12>, kCalendarYears> on; // [year][month][day - 1]
};
YearlyCalendar YearlyAlarmCalendar(const YearlyAlarmRecord &alarm, int firstYear);

// The first year the calendar shows for the year scroll bar's position: the position,
// 2089 from 2090 on, 2009 below 2009.
int CalendarFirstYear(int scrollPosition);

// Runs of ON minutes of one day as [first, last] minute pairs.
std::vector<std::pair<int, int>> OnIntervals(const std::bitset<kChartMinutesPerDay> &day);

// `ziru show FILE weekly-chart --alarm N`: one line per weekday, its ON intervals
// ("Monday 08:00-16:59", intervals separated by ", ", "-" when it is never ON).
std::string WeeklyChartText(const ProjectModel &model, int alarm, bool english);
// `ziru show FILE yearly-chart --alarm N --from YEAR`: one line per year of the calendar
// from CalendarFirstYear(YEAR), its ON days as date ranges over the real dates
// ("2010 1 January-31 January, 5 March"), "-" when it is never ON.
std::string YearlyChartText(const ProjectModel &model, int alarm, int fromYear, bool english);

} // namespace ziru
