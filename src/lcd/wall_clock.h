// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A date and time as the LCD's time and date fields show it.
namespace ziru {

struct WallClockTime
{
    int year = 2009;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The computer's clock now, in local time.
WallClockTime CurrentWallClock();

} // namespace ziru
