// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/alarm_charts.h"

#include "model/clock_alarms.h"
#include "model/ladder_declarations.h"
#include "params/alarm_tables.h"

#include <algorithm>

namespace ziru {

WeeklyChart WeeklyAlarmChart(const WeeklyAlarmRecord &alarm)
{
    WeeklyChart chart;
    for (int day = 0; day < 7; ++day) {
        for (int m = 0; m < kChartMinutesPerDay; ++m) {
            // Samples the alarm once per minute. The state takes days as 1..7, while chart rows
            // are 0..6.
            if (WeeklyAlarmState(alarm, m, day + 1)) {
                chart.on[std::size_t(day)].set(std::size_t(m));
            }
        }
    }
    return chart;
}

int CalendarFirstYear(int scrollPosition)
{
    // Keeps the calendar's first year within the range the chart may show, whatever the scroll
    // position.
    return std::clamp(scrollPosition, kCalendarFirstYear, kCalendarLastFirstYear);
}

YearlyCalendar YearlyAlarmCalendar(const YearlyAlarmRecord &alarm, int firstYear)
{
    YearlyCalendar calendar;
    calendar.firstYear = CalendarFirstYear(firstYear);
    for (int j = 0; j < kCalendarYears; ++j) {
        // YearlyAlarmState takes the year as its offset from 2008.
        const int yearIndex = calendar.firstYear + j - 2008;
        for (int month = 1; month <= 12; ++month) {
            // Days up to 31 are queried for every month; YearlyChartText reads only the days that
            // DaysInMonth allows.
            for (int day = 1; day <= 31; ++day) {
                if (YearlyAlarmState(alarm, yearIndex, month, day)) {
                    calendar.on[std::size_t(j)][std::size_t(month - 1)].set(std::size_t(day - 1));
                }
            }
        }
    }
    return calendar;
}

std::vector<std::pair<int, int>> OnIntervals(const std::bitset<kChartMinutesPerDay> &day)
{
    std::vector<std::pair<int, int>> runs;
    for (int m = 0; m < kChartMinutesPerDay; ++m) {
        if (!day.test(std::size_t(m))) {
            continue;
        }
        // Extends the last run when this minute follows it directly. Set minutes 5, 6, 7 and 10
        // give (5,7) and (10,10).
        if (!runs.empty() && runs.back().second == m - 1) {
            runs.back().second = m;
        } else {
            runs.emplace_back(m, m);
        }
    }
    return runs;
}

std::string WeeklyChartText(const ProjectModel &model, int alarm, bool english)
{
    const WeeklyChart chart =
        WeeklyAlarmChart(model.WeeklyAlarms[std::size_t(std::clamp(alarm, 1, kAlarmCount) - 1)]);
    std::string text;
    for (int day = 1; day <= 7; ++day) {
        text += WeekdayName(day, english);
        text += ' ';
        const auto runs = OnIntervals(chart.on[std::size_t(day - 1)]);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            text += (i == 0 ? "" : ", ") + AlarmTimeText(runs[i].first) + "-" +
                    AlarmTimeText(runs[i].second);
        }
        // A day with no on-time shows "-".
        text += runs.empty() ? "-\n" : "\n";
    }
    return text;
}

std::string YearlyChartText(const ProjectModel &model, int alarm, int fromYear, bool english)
{
    const YearlyCalendar calendar = YearlyAlarmCalendar(
        model.YearlyAlarms[std::size_t(std::clamp(alarm, 1, kAlarmCount) - 1)], fromYear);
    const auto date = [english](int month, int day) {
        return std::to_string(day) + " " + std::string(MonthName(month, english));
    };
    std::string text;
    for (int j = 0; j < kCalendarYears; ++j) {
        const int year = calendar.firstYear + j;
        // Ranges are inclusive (month, day) pairs. open carries across month ends, so on-days from
        // 30 January to 2 February form one range.
        std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> ranges;
        bool open = false;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                const bool on =
                    calendar.on[std::size_t(j)][std::size_t(month - 1)].test(std::size_t(day - 1));
                if (on && !open) {
                    ranges.push_back({{month, day}, {month, day}});
                }
                if (on) {
                    ranges.back().second = {month, day};
                }
                // open starts false for each year, so a range never spans two years.
                open = on;
            }
        }
        text += std::to_string(year) + " ";
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            const auto &[first, last] = ranges[i];
            text += i == 0 ? "" : ", ";
            text += date(first.first, first.second);
            // A single-day range prints just its date, with no "-" part.
            if (last != first) {
                text += "-" + date(last.first, last.second);
            }
        }
        text += ranges.empty() ? "-\n" : "\n";
    }
    return text;
}

} // namespace ziru
