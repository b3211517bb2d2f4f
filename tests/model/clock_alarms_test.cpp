// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/clock_alarms.h"
#include "support/alarm_channels.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// Builds a weekly record whose first channel is switched on at minute 480 (08:00) and off at
// minute 1020 (17:00) by test::SetWeekly, on day index 0. The cases below read that day as weekday
// 1, Monday.
WeeklyAlarmRecord MondayOfficeHours()
{
    WeeklyAlarmRecord alarm{};
    test::SetWeekly(alarm.Channels[0], 8 * 60, 17 * 60, {0});
    return alarm;
}

// Times are minutes from midnight. A switching moment at exactly the queried minute already
// counts, so 08:00 reads ON and 17:00 reads OFF. Tuesday midnight and Sunday noon both fall after
// Monday's 17:00 OFF, which is still the latest moment, so both read OFF.
TEST(WeeklyAlarmState, FollowsTheMostRecentSwitchingMoment)
{
    const WeeklyAlarmRecord alarm = MondayOfficeHours();
    struct Case
    {
        const char *name;
        int minute;
        int weekday;
        bool on;
    } cases[] = {
        {"Monday noon", 12 * 60, 1, true},      {"Monday 08:00 exactly", 8 * 60, 1, true},
        {"Monday 07:59", 8 * 60 - 1, 1, false}, {"Monday 16:59", 17 * 60 - 1, 1, true},
        {"Monday 17:00", 17 * 60, 1, false},    {"Tuesday midnight", 0, 2, false},
        {"Sunday noon", 12 * 60, 7, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(WeeklyAlarmState(alarm, c.minute, c.weekday), c.on) << c.name;
    }
}

TEST(WeeklyAlarmState, OnWithoutOffIsAlwaysOnAndNothingEnabledIsNeverOn)
{
    WeeklyAlarmRecord alarm{};
    // With nothing enabled there is no switching moment at all, so every minute reads OFF.
    EXPECT_FALSE(WeeklyAlarmState(alarm, 600, 3));
    alarm.Channels[2].OnEnabled = 1;
    alarm.Channels[2].OnTime = 600;
    // An enabled ON time alone does not switch anything: the channel also needs a selected day.
    EXPECT_FALSE(WeeklyAlarmState(alarm, 600, 3)) << "no day selected";
    alarm.Channels[2].Days[4] = 1;
    // The single ON moment on Days[4] has no OFF after it. Every minute of every weekday therefore
    // finds it as the latest moment, reaching back across the week's wrap where needed. Minute 0
    // of the selected day itself comes before 600, so it finds last week's ON.
    for (int day = 1; day <= 7; ++day) {
        EXPECT_TRUE(WeeklyAlarmState(alarm, 0, day)) << day;
        EXPECT_TRUE(WeeklyAlarmState(alarm, 1439, day)) << day;
    }
}

TEST(WeeklyAlarmState, OnAndOffAtTheSameMinuteGiveOff)
{
    WeeklyAlarmRecord alarm{};
    alarm.Channels[0].OnEnabled = 1;
    alarm.Channels[0].OnTime = 600;
    alarm.Channels[0].Days[2] = 1;
    alarm.Channels[1].OffEnabled = 1;
    alarm.Channels[1].OffTime = 600;
    alarm.Channels[1].Days[2] = 1;
    // Channel 0 switches ON and channel 1 switches OFF at the same minute 600 of weekday 3, and
    // the tie reads OFF. At 900 that pair is still the latest moment, so the state stays OFF.
    EXPECT_FALSE(WeeklyAlarmState(alarm, 600, 3));
    EXPECT_FALSE(WeeklyAlarmState(alarm, 900, 3));
}

// Guards the week's wrap: ON at Monday 00:00 is more recent than OFF at Sunday 23:59
// the week before, so Monday noon is ON.
TEST(WeeklyAlarmState, MondayMidnightIsMoreRecentThanSundayLastMinute)
{
    WeeklyAlarmRecord alarm{};
    alarm.Channels[0].OnEnabled = 1;
    alarm.Channels[0].OnTime = 0;
    alarm.Channels[0].Days[0] = 1;
    alarm.Channels[0].OffEnabled = 1;
    alarm.Channels[0].OffTime = 1439;
    alarm.Channels[0].Days[6] = 1;
    EXPECT_TRUE(WeeklyAlarmState(alarm, 12 * 60, 1));
    // At Sunday minute 1438 the latest moment is still Monday's 00:00 ON, because the OFF at 1439
    // has not happened yet.
    EXPECT_TRUE(WeeklyAlarmState(alarm, 1438, 7));
    EXPECT_FALSE(WeeklyAlarmState(alarm, 1439, 7));
}

TEST(WeeklyAlarmState, OutOfRangeTimesNeverSwitch)
{
    WeeklyAlarmRecord alarm{};
    alarm.Channels[0].OnEnabled = 1;
    // 99999 lies past minute 1439, the last minute of a day, so this ON never happens and the
    // state stays OFF.
    alarm.Channels[0].OnTime = 99999;
    alarm.Channels[0].Days[0] = 1;
    EXPECT_FALSE(WeeklyAlarmState(alarm, 0, 1));
}

// Sets only channel 0's ON and OFF dates. The test below uses 0 in any part to mean "any".
YearlyAlarmRecord Yearly(int onDay, int onMonth, int onYear, int offDay, int offMonth, int offYear)
{
    YearlyAlarmRecord alarm{};
    YearlyAlarmChannel &c = alarm.Channels[0];
    c.OnDay = onDay;
    c.OnMonth = onMonth;
    c.OnYear = onYear;
    c.OffDay = offDay;
    c.OffMonth = offMonth;
    c.OffYear = offYear;
    return alarm;
}

TEST(YearlyAlarmState, DatesAreInclusiveAndOpenPartsMatchAnything)
{
    // Summer runs from 1 June to 31 August in any year. Both end dates are inclusive, and the year
    // value (3 or 40) makes no difference.
    const YearlyAlarmRecord summer = Yearly(1, 6, 0, 31, 8, 0);
    struct Case
    {
        const char *name;
        const YearlyAlarmRecord &alarm;
        int year, month, day;
        bool on;
    } cases[] = {
        {"summer: 31 May", summer, 3, 5, 31, false},
        {"summer: 1 June", summer, 3, 6, 1, true},
        {"summer: 31 August", summer, 40, 8, 31, true},
        {"summer: 1 September", summer, 40, 9, 1, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(YearlyAlarmState(c.alarm, c.year, c.month, c.day), c.on) << c.name;
    }
    // A range within one month reads ON on the 15th of January and OFF on 1 February.
    const YearlyAlarmRecord january = Yearly(1, 1, 0, 31, 1, 0);
    EXPECT_TRUE(YearlyAlarmState(january, 7, 1, 15));
    EXPECT_FALSE(YearlyAlarmState(january, 7, 2, 1));
    // When the ON date falls later in the year than the OFF date, no month reads ON, neither
    // December nor January.
    const YearlyAlarmRecord winter = Yearly(1, 12, 0, 31, 1, 0);
    for (int month = 1; month <= 12; ++month) {
        EXPECT_FALSE(YearlyAlarmState(winter, 7, month, 15)) << month;
    }
    // An all-zero channel has no dates and never reads ON.
    EXPECT_FALSE(YearlyAlarmState(Yearly(0, 0, 0, 0, 0, 0), 1, 1, 1));
    // With only the year set, the open day and month match anything. Year 3's last day reads OFF
    // and year 4's first day reads ON.
    const YearlyAlarmRecord from2012 = Yearly(0, 0, 4, 0, 0, 0);
    EXPECT_FALSE(YearlyAlarmState(from2012, 3, 12, 31));
    EXPECT_TRUE(YearlyAlarmState(from2012, 4, 1, 1));
}

} // namespace
} // namespace ziru
