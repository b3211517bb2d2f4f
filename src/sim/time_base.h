// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The 100 ms tick as the timers and the state machine timers use it: a timed value
// counts down in the unit of its parameter, one step every `ticksPerStep` ticks.
namespace ziru {

struct TimeBase
{
    std::int32_t ticksPerStep = 1;
    std::int32_t step = 1;
    int eventSource = -1; // 0..3 for the units that count events (FstCnt1..TmrTick2)
};

// Units 0..8: hundredths, tenths, seconds, minutes, hours, FstCnt1, FstCnt2, TmrTick1,
// TmrTick2 events. A unit outside that range steps like tenths of a second.
inline TimeBase TimeBaseOfUnit(std::int32_t unit)
{
    switch (unit) {
    case 0:
        return {1, 10, -1};
    case 2:
        return {10, 1, -1};
    case 3:
        return {600, 1, -1};
    case 4:
        return {36000, 1, -1};
    case 5:
    case 6:
    case 7:
    case 8:
        return {1, 1, int(unit - 5)};
    default:
        return {1, 1, -1};
    }
}

} // namespace ziru
