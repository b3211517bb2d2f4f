// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/clock_alarms.h"
#include "model/ladder_declarations.h"
#include "sim/sim_state.h"

#include <cstdint>

// The simulated clock when it runs with simulated time: minutes, days, months and years
// go by, the weekday follows the date. Its calendar ends with the last minute of 2099,
// the last date the relay's clock and its yearly alarms hold: there the clock stops.
namespace ziru {

constexpr int kLastClockYear = 2099;

// Whether the clock shows the last minute its calendar holds, 2099-12-31 23:59.
bool IsLastClockMinute(const SimulatedClock &clock);

// Minutes from the clock's minute to the last minute of its calendar.
std::int64_t MinutesToClockEnd(const SimulatedClock &clock);

// Moves date and minute forward by `minutes` (at most MinutesToClockEnd) and sets the
// weekday of the new date.
void AdvanceClockMinutes(SimulatedClock &clock, std::int64_t minutes);

// What `ticks` ticks of 100 ms do to a running clock, as that many ticks one by one
// would: the minute turns every 600 ticks; past the last minute the clock stops at its
// last tick. A clock that stands still is left alone.
void AdvanceClockTicks(SimulatedClock &clock, std::int64_t ticks);

// Per minute of the day, how many minutes (1..1440) pass until the clock reaches the
// next minute at which a clock alarm may switch; 0 when no alarm ever switches. Weekly
// alarms switch only at their channels' ON and OFF times, yearly alarms only when the
// date changes (minute 0).
struct AlarmSwitchMinutes
{
    std::int16_t minutesToNext[kMinutesPerDay] = {};
};

void FindAlarmSwitchMinutes(const ProjectModel &model, AlarmSwitchMinutes &out);

} // namespace ziru
