// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/records_alarms.h"

#include <initializer_list>

// Clock alarm channels set up in one call, as tests and benchmarks need them.
namespace ziru::test {

// A weekly channel ON at `onMinute` and OFF at `offMinute` (minutes after midnight) on the
// given weekdays (0 Monday .. 6 Sunday).
inline void SetWeekly(WeeklyAlarmChannel &channel, int onMinute, int offMinute,
                      std::initializer_list<int> days)
{
    channel.OnEnabled = 1;
    channel.OnTime = onMinute;
    channel.OffEnabled = 1;
    channel.OffTime = offMinute;
    for (const int day : days) {
        channel.Days[day] = 1;
    }
}

constexpr std::initializer_list<int> kWorkdays = {0, 1, 2, 3, 4};
constexpr std::initializer_list<int> kEveryDay = {0, 1, 2, 3, 4, 5, 6};

// A yearly channel ON from onDay.onMonth to offDay.offMonth of any year (0: any day or month).
inline void SetYearly(YearlyAlarmChannel &channel, int onDay, int onMonth, int offDay,
                      int offMonth)
{
    channel.OnDay = onDay;
    channel.OnMonth = onMonth;
    channel.OffDay = offDay;
    channel.OffMonth = offMonth;
}

} // namespace ziru::test
