// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/calendar.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

TEST(DayOfWeek, KnownDates)
{
    EXPECT_EQ(DayOfWeek(2012, 1, 1), 7);
    EXPECT_EQ(DayOfWeek(2009, 1, 1), 4);
    EXPECT_EQ(DayOfWeek(2024, 2, 29), 4);
    EXPECT_EQ(DayOfWeek(2024, 3, 1), 5);
    EXPECT_EQ(DayOfWeek(2099, 12, 31), 4);
    EXPECT_EQ(DayOfWeek(2026, 12, 12), 6);
}

TEST(DaysInMonth, FebruaryOfYearsDivisibleByFour)
{
    EXPECT_EQ(DaysInMonth(2011, 2), 28);
    EXPECT_EQ(DaysInMonth(2012, 2), 29);
    EXPECT_EQ(DaysInMonth(2012, 4), 30);
    EXPECT_EQ(DaysInMonth(2012, 12), 31);
}

// The names every window, table, chart and script report shows; a number outside the
// week or the year names nothing rather than reading past the tables.
TEST(CalendarNames, BothLanguagesAndNothingOutside)
{
    EXPECT_EQ(WeekdayName(1, true), "Monday");
    EXPECT_EQ(WeekdayName(7, false), "Pazar");
    EXPECT_EQ(WeekdayAbbreviation(4, true), "Thr");
    EXPECT_EQ(WeekdayAbbreviation(3, false), "Çrş");
    EXPECT_EQ(MonthName(1, false), "Ocak");
    EXPECT_EQ(MonthName(12, true), "December");
    for (const int outside : {0, 8, -1}) {
        EXPECT_TRUE(WeekdayName(outside, true).empty()) << outside;
        EXPECT_TRUE(WeekdayAbbreviation(outside, false).empty()) << outside;
    }
    EXPECT_TRUE(MonthName(0, true).empty());
    EXPECT_TRUE(MonthName(13, false).empty());
}

} // namespace
} // namespace ziru
