// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/wall_clock.h"

#include <ctime>

namespace ziru {

WallClockTime CurrentWallClock()
{
    const std::time_t t = std::time(nullptr);
    std::tm parts{};
    // localtime_r fills the local broken-down time. tm_year counts from 1900 and tm_mon from 0,
    // hence the offsets below.
    localtime_r(&t, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

} // namespace ziru
