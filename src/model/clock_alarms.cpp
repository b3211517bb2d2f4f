// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/clock_alarms.h"

#include <algorithm>

namespace ziru {

namespace {

// Key of a switching moment at minute `t` of the week seen from minute `now`: the more
// recent the moment, counting back cyclically, the larger its key (now itself is
// kMinutesPerWeek, the moment one minute after now is 1).
int RecencyKey(int t, int now)
{
    return t > now ? t - now : t + kMinutesPerWeek - now;
}

bool ValidMinute(std::int32_t m)
{
    return m >= 0 && m < kMinutesPerDay;
}

} // namespace

bool WeeklyAlarmState(const WeeklyAlarmRecord &alarm, int minuteOfDay, int weekday)
{
    const int now = (weekday - 1) * kMinutesPerDay + minuteOfDay;
    int onKey = -1;
    int offKey = -1;
    for (const WeeklyAlarmChannel &channel : alarm.Channels) {
        const bool onEnabled = channel.OnEnabled != 0 && ValidMinute(channel.OnTime);
        const bool offEnabled = channel.OffEnabled != 0 && ValidMinute(channel.OffTime);
        for (int day = 0; day < 7; ++day) {
            if (channel.Days[day] == 0) {
                continue;
            }
            if (offEnabled) {
                offKey = std::max(offKey, RecencyKey(day * kMinutesPerDay + channel.OffTime, now));
            }
            if (onEnabled) {
                onKey = std::max(onKey, RecencyKey(day * kMinutesPerDay + channel.OnTime, now));
            }
        }
    }
    if (offKey < 0) {
        return onKey >= 0;
    }
    return onKey > offKey;
}

bool YearlyAlarmState(const YearlyAlarmRecord &alarm, int yearIndex, int month, int day)
{
    const YearlyAlarmChannel &c = alarm.Channels[0];
    // Keys in 64 bits: a file may hold any values.
    const auto key = [](std::int64_t y, std::int64_t m, std::int64_t d) {
        return y * 10000 + m * 100 + d;
    };
    const auto current = [&](std::int32_t y, std::int32_t m, std::int32_t d) {
        return key(y != 0 ? yearIndex : 0, m != 0 ? month : 0, d != 0 ? day : 0);
    };
    const std::int64_t onKey = key(c.OnYear, c.OnMonth, c.OnDay);
    const std::int64_t offKey = key(c.OffYear, c.OffMonth, c.OffDay);
    if (onKey == 0 || current(c.OnYear, c.OnMonth, c.OnDay) < onKey) {
        return false;
    }
    return !(offKey != 0 && current(c.OffYear, c.OffMonth, c.OffDay) > offKey);
}

} // namespace ziru
