// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/clock_alarms.h"
#include "model/project.h"
#include "params/alarm_charts.h"
#include "support/alarm_channels.h"

#include <gtest/gtest.h>

#include <memory>

namespace ziru {
namespace {

// Each test gets a fresh project from the default member initializer below, so no test sees
// another test's alarms. The helpers take alarm and channel numbers from 1, the way the tables
// name them.
class AlarmCharts : public testing::Test
{
protected:
    ProjectModel &model() { return project_->model; }

    // ON at `on`, OFF at `off` (minutes; -1: not enabled) on the days given, Monday = 0.
    void SetChannel(int alarm, int channel, int on, int off, std::initializer_list<int> days)
    {
        // Precondition: both numbers start at 1, so alarm 2, channel 1 is
        // WeeklyAlarms[1].Channels[0].
        WeeklyAlarmChannel &c = model().WeeklyAlarms[alarm - 1].Channels[channel - 1];
        // A -1 time is clamped to 0 before it is stored. Whether a time counts is carried only by
        // the enabled flags set next.
        test::SetWeekly(c, std::max(on, 0), std::max(off, 0), days);
        c.OnEnabled = on >= 0 ? 1 : 0;
        c.OffEnabled = off >= 0 ? 1 : 0;
    }
    void SetDates(int alarm, int onDay, int onMonth, int onYear, int offDay, int offMonth,
                  int offYear)
    {
        // Only the first channel of a yearly alarm is written. The year arguments are list
        // indices, not years: 0 stands for any year and 2 for 2010. The later tests show this, and
        // the simulator check passes 2010 + j - 2008.
        YearlyAlarmChannel &c = model().YearlyAlarms[alarm - 1].Channels[0];
        test::SetYearly(c, onDay, onMonth, offDay, offMonth);
        c.OnYear = onYear, c.OffYear = offYear;
    }

private:
    std::unique_ptr<Project> project_ = MakeProject();
};

TEST_F(AlarmCharts, WeeklyChartPrintsEachWeekdaysOnIntervals)
{
    SetChannel(2, 1, 8 * 60, 17 * 60, test::kWorkdays);
    // The OFF at 17:00 makes 16:59 the last ON minute, so printed intervals end inclusively.
    // Passing true asks for English day names.
    EXPECT_EQ(WeeklyChartText(model(), 2, true), "Monday 08:00-16:59\n"
                                                 "Tuesday 08:00-16:59\n"
                                                 "Wednesday 08:00-16:59\n"
                                                 "Thursday 08:00-16:59\n"
                                                 "Friday 08:00-16:59\n"
                                                 "Saturday -\n"
                                                 "Sunday -\n");
    // A second channel splits Wednesday; an OFF at Saturday 12:00 ends nothing that runs.
    SetChannel(2, 2, 14 * 60, 12 * 60, {2});
    SetChannel(2, 3, -1, 12 * 60, {5});
    // Channel 2's OFF at 12:00 ends the interval that channel 1 began, and its ON at 14:00 starts
    // another, so all channels of an alarm drive one state. Passing false prints the same chart
    // with Turkish day names.
    EXPECT_EQ(WeeklyChartText(model(), 2, false), "Pazartesi 08:00-16:59\n"
                                                  "Salı 08:00-16:59\n"
                                                  "Çarşamba 08:00-11:59, 14:00-16:59\n"
                                                  "Perşembe 08:00-16:59\n"
                                                  "Cuma 08:00-16:59\n"
                                                  "Cumartesi -\n"
                                                  "Pazar -\n");
}

TEST_F(AlarmCharts, WeeklyChartEdgeCases)
{
    // onMinutesPerWeek is the number of set minutes, summed over the chart's seven per-day minute
    // sets.
    struct Case
    {
        const char *name;
        int on, off;
        std::initializer_list<int> days;
        int onMinutesPerWeek;
    };
    // The chart repeats weekly, so a state carries across the end of the week. An ON with no OFF
    // therefore holds every minute. ON on Sunday at 22:00 with OFF on Sunday at 06:00 is OFF only
    // from 06:00 to 22:00 that Sunday, giving 7 × 1440 − 16 × 60 = 9120 minutes ON.
    const Case cases[] = {
        {"ON without OFF is ON all week", 600, -1, {3}, 7 * 1440},
        {"nothing enabled is never ON", -1, -1, test::kEveryDay, 0},
        {"no day chosen is never ON", 600, 700, {}, 0},
        {"ON and OFF at the same minute give OFF", 600, 600, {0}, 0},
        {"an OFF before the ON of its day ends it only a week later",
         22 * 60,
         6 * 60,
         {6},
         7 * 1440 - 16 * 60},
    };
    for (const Case &c : cases) {
        // Clearing the record stops earlier cases' channels from adding to this one.
        model().WeeklyAlarms[0] = WeeklyAlarmRecord{};
        SetChannel(1, 1, c.on, c.off, c.days);
        const WeeklyChart chart = WeeklyAlarmChart(model().WeeklyAlarms[0]);
        std::size_t count = 0;
        for (const auto &day : chart.on) {
            count += day.count();
        }
        EXPECT_EQ(count, std::size_t(c.onMinutesPerWeek)) << c.name;
    }
    // Over midnight: ON on Sunday at 22:00, OFF on Monday at 06:00 (another channel).
    model().WeeklyAlarms[0] = WeeklyAlarmRecord{};
    SetChannel(1, 1, 22 * 60, -1, {6});
    SetChannel(1, 2, -1, 6 * 60, {0});
    const WeeklyChart chart = WeeklyAlarmChart(model().WeeklyAlarms[0]);
    // OnIntervals gives inclusive minute pairs. Monday (index 0) runs from 0 to 359 because the
    // OFF falls at 360, and Sunday (index 6) runs from 1320 to 1439.
    EXPECT_EQ(OnIntervals(chart.on[0]), (std::vector<std::pair<int, int>>{{0, 6 * 60 - 1}}));
    EXPECT_EQ(OnIntervals(chart.on[6]), (std::vector<std::pair<int, int>>{{22 * 60, 1439}}));
    // The Monday OFF has already ended the state, so Thursday has no interval.
    EXPECT_TRUE(OnIntervals(chart.on[3]).empty());
}

TEST_F(AlarmCharts, YearlyCalendarOfEdgeCases)
{
    struct Case
    {
        const char *name;
        int onDay, onMonth, onYear, offDay, offMonth, offYear;
        const char *line2010; // the 2010 line of the chart
        int slotsPerYear;     // ON slots of 12 x 31 in every year
    };
    // The calendar gives every month 31 slots, so March to December counts 10 × 31 = 310 whatever
    // the real month lengths are. With month 0 on both dates, the day repeats in every month.
    // Unlike the week chart, an ON date after the OFF date leaves the year empty instead of
    // wrapping.
    const Case cases[] = {
        {"January only, every year", 1, 1, 0, 31, 1, 0, "2010 1 January-31 January", 31},
        {"ON 1 December, OFF 31 January: never", 1, 12, 0, 31, 1, 0, "2010 -", 0},
        {"all dates open: never", 0, 0, 0, 0, 0, 0, "2010 -", 0},
        {"the 15th of every month", 15, 0, 0, 15, 0, 0,
         "2010 15 January, 15 February, 15 March, 15 April, 15 May, 15 June, 15 July, "
         "15 August, 15 September, 15 October, 15 November, 15 December",
         12},
        {"ON 1 March, no OFF: from March on", 1, 3, 0, 0, 0, 0, "2010 1 March-31 December",
         10 * 31},
    };
    for (const Case &c : cases) {
        SetDates(4, c.onDay, c.onMonth, c.onYear, c.offDay, c.offMonth, c.offYear);
        // The calendar covers kCalendarYears years from 2009. With year 0 on both dates, every
        // year must hold the same count.
        const YearlyCalendar calendar = YearlyAlarmCalendar(model().YearlyAlarms[3], 2009);
        for (int j = 0; j < kCalendarYears; ++j) {
            std::size_t slots = 0;
            for (const auto &month : calendar.on[std::size_t(j)]) {
                slots += month.count();
            }
            EXPECT_EQ(slots, std::size_t(c.slotsPerYear)) << c.name << ", year " << 2009 + j;
        }
        const std::string text = YearlyChartText(model(), 4, 2009, true);
        // Searching for "\n2010 " skips the 2009 line. The substring then runs from just after
        // that newline to the next one.
        const std::size_t at = text.find("\n2010 ");
        ASSERT_NE(at, std::string::npos) << c.name;
        EXPECT_EQ(text.substr(at + 1, text.find('\n', at + 1) - at - 1), c.line2010) << c.name;
    }
}

// Year index 2 is 2010 and index 3 is 2011, so the span crosses the year end: it fills the end of
// 2010 and the start of 2011. The chart prints one line per year from 2009 to 2019.
TEST_F(AlarmCharts, YearlyDatesWithAYearSpanYears)
{
    // ON 1 November 2010 (index 2), OFF 28 February 2011 (index 3).
    SetDates(1, 1, 11, 2, 28, 2, 3);
    EXPECT_EQ(YearlyChartText(model(), 1, 2009, false),
              "2009 -\n"
              "2010 1 Kasım-31 Aralık\n"
              "2011 1 Ocak-28 Şubat\n"
              "2012 -\n2013 -\n2014 -\n2015 -\n2016 -\n2017 -\n2018 -\n2019 -\n");
}

TEST_F(AlarmCharts, TheScrollBarStopsAtTheLastElevenYears)
{
    // The first year is held between 2009 and 2089, so the eleven years shown never run past 2099.
    // For example, 2090 gives 2089 and 2000 gives 2009.
    EXPECT_EQ(CalendarFirstYear(2089), 2089);
    EXPECT_EQ(CalendarFirstYear(2090), 2089);
    EXPECT_EQ(CalendarFirstYear(2000), 2009);
    SetDates(1, 1, 1, 0, 31, 1, 0);
    // A first year of 2095 is moved back to 2089 here as well, so the last line printed is 2099.
    const std::string text = YearlyChartText(model(), 1, 2095, true);
    EXPECT_EQ(text.substr(0, text.find('\n')), "2089 1 January-31 January");
    EXPECT_NE(text.find("\n2099 1 January-31 January\n"), std::string::npos);
    EXPECT_EQ(YearlyAlarmCalendar(model().YearlyAlarms[0], 2089).firstYear, 2089);
}

TEST_F(AlarmCharts, TheChartsAgreeWithTheSimulatorsStateFunctions)
{
    // Odd minutes test boundaries that fall off the hour. Channel 4 has only an ON, on Wednesday
    // at 21:00, so the state stays ON until channel 1's OFF on Thursday at 19:47.
    SetChannel(6, 1, 7 * 60 + 13, 19 * 60 + 47, {0, 3, 6});
    SetChannel(6, 4, 21 * 60, -1, {2});
    // This turns the alarm ON on the 10th of any month in 2011 (index 3) and OFF on 20 June of any
    // year.
    SetDates(6, 10, 0, 3, 20, 6, 0);
    const WeeklyChart week = WeeklyAlarmChart(model().WeeklyAlarms[5]);
    const YearlyCalendar years = YearlyAlarmCalendar(model().YearlyAlarms[5], 2010);
    for (int day = 1; day <= 7; ++day) {
        for (int m = 0; m < 1440; m += 7) {
            // The chart counts days from 0, while WeeklyAlarmState takes 1 for Monday. Stepping by
            // 7 minutes samples each day at minutes that vary.
            ASSERT_EQ(week.on[day - 1].test(m), WeeklyAlarmState(model().WeeklyAlarms[5], m, day))
                << day << ' ' << m;
        }
    }
    for (int j = 0; j < kCalendarYears; ++j) {
        for (int month = 1; month <= 12; ++month) {
            for (int d = 1; d <= 31; ++d) {
                // Calendar column j is the year 2010 + j, and YearlyAlarmState takes the year as
                // an index from 2008, so j = 0 passes 2.
                ASSERT_EQ(years.on[j][month - 1].test(d - 1),
                          YearlyAlarmState(model().YearlyAlarms[5], 2010 + j - 2008, month, d));
            }
        }
    }
}

} // namespace
} // namespace ziru
