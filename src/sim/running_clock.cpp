// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/running_clock.h"

#include <algorithm>

namespace ziru {

namespace {

bool LeapYear(int year)
{
    return year % 4 == 0; // the years 2000..2099
}

// Days from 2000-01-01 to the date.
std::int64_t DayNumber(int year, int month, int day)
{
    // Example: 2004-03-01 gives 4*365 + 1 + 59 + 1 + 0 = 1521, the 1461 days of 2000..2003 plus 31
    // + 29.
    static constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const std::int64_t y = year - 2000;
    const int m = std::clamp(month, 1, 12);
    // y + 3 makes 2000 count as soon as y is 1; y = 0 gives 0 leap days before it.
    const std::int64_t leapDays = (y + 3) / 4; // leap years 2000 .. year - 1
    const int leapDay = LeapYear(year) && m > 2 ? 1 : 0;
    return y * 365 + leapDays + kDaysBefore[m - 1] + leapDay + day - 1;
}

} // namespace

bool IsLastClockMinute(const SimulatedClock &clock)
{
    return clock.year >= kLastClockYear && clock.month == 12 && clock.day == 31 &&
           clock.minute >= kMinutesPerDay - 1;
}

std::int64_t MinutesToClockEnd(const SimulatedClock &clock)
{
    // Minutes from now to the last minute of 31 December of kLastClockYear. A date past that end
    // gives 0.
    const std::int64_t days =
        DayNumber(kLastClockYear, 12, 31) - DayNumber(clock.year, clock.month, clock.day);
    return std::max<std::int64_t>(days * kMinutesPerDay + (kMinutesPerDay - 1 - clock.minute), 0);
}

void AdvanceClockMinutes(SimulatedClock &clock, std::int64_t minutes)
{
    // Negative steps are ignored, and a step past the end stops at the last minute.
    minutes = std::clamp<std::int64_t>(minutes, 0, MinutesToClockEnd(clock));
    const std::int64_t total = clock.minute + minutes;
    std::int64_t days = total / kMinutesPerDay;
    clock.minute = std::int32_t(total % kMinutesPerDay);
    // left is the number of days after today in this month, and left + 1 days reach day 1 of the
    // next month. Example: 30 January plus 3 days gives left 1 and then 1 February with 1 day to
    // go, which lands on 2 February.
    while (days > 0) {
        const int left = DaysInMonth(clock.year, clock.month) - clock.day;
        if (days <= left) {
            clock.day += std::int32_t(days);
            break;
        }
        days -= left + 1;
        clock.day = 1;
        if (++clock.month > 12) {
            clock.month = 1;
            ++clock.year;
        }
    }
    // The weekday follows the new date.
    clock.weekday = DayOfWeek(clock.year, clock.month, clock.day);
}

void AdvanceClockTicks(SimulatedClock &clock, std::int64_t ticks)
{
    if (!clock.running || ticks <= 0) {
        return;
    }
    const std::int64_t total = clock.subMinute + ticks;
    const std::int64_t minutes = total / kTicksPerMinute;
    const std::int64_t toEnd = MinutesToClockEnd(clock);
    // The clock stops on the last tick of its last minute and clears running, so later calls do
    // nothing.
    if (minutes > toEnd) {
        AdvanceClockMinutes(clock, toEnd);
        clock.subMinute = kTicksPerMinute - 1;
        clock.running = 0;
        return;
    }
    AdvanceClockMinutes(clock, minutes);
    clock.subMinute = std::int32_t(total % kTicksPerMinute);
}

// Marks each minute of the day at which an alarm may switch. For weekly channels this is an
// enabled ON or OFF time on a channel with some day set. Any yearly alarm with a date in its first
// channel marks midnight. All zeros means no switching minute, which QuietClockTicks reads as
// never.
void FindAlarmSwitchMinutes(const ProjectModel &model, AlarmSwitchMinutes &out)
{
    bool switches[kMinutesPerDay] = {};
    bool any = false;
    const auto mark = [&](std::int32_t minute) {
        if (minute >= 0 && minute < kMinutesPerDay) {
            switches[minute] = true;
            any = true;
        }
    };
    for (const WeeklyAlarmRecord &alarm : model.WeeklyAlarms) {
        for (const WeeklyAlarmChannel &channel : alarm.Channels) {
            const bool onSomeDay = std::any_of(std::begin(channel.Days), std::end(channel.Days),
                                               [](const Int32Le &d) { return d != 0; });
            if (!onSomeDay) {
                continue;
            }
            if (channel.OnEnabled != 0) {
                mark(channel.OnTime);
            }
            if (channel.OffEnabled != 0) {
                mark(channel.OffTime);
            }
        }
    }
    for (const YearlyAlarmRecord &alarm : model.YearlyAlarms) {
        const YearlyAlarmChannel &c = alarm.Channels[0];
        if (c.OnDay != 0 || c.OnMonth != 0 || c.OnYear != 0) {
            mark(0);
        }
    }
    for (int m = 0; m < kMinutesPerDay; ++m) {
        out.minutesToNext[m] = 0;
    }
    if (!any) {
        return;
    }
    // Two rounds backwards over the day give every minute its distance to the next
    // switching minute after it, counting over midnight.
    int next = -1;
    // Each minute is given before marking, so it gets the distance to the next switch strictly
    // after it. With a switch only at minute 600, minute 599 gets 1, minute 600 gets 1440 and
    // minute 601 gets 1439.
    for (int k = 2 * kMinutesPerDay - 1; k >= 0; --k) {
        const int m = k % kMinutesPerDay;
        if (next >= 0 && k < kMinutesPerDay) {
            out.minutesToNext[m] = std::int16_t(next - k);
        }
        if (switches[m]) {
            next = k;
        }
    }
}

} // namespace ziru
