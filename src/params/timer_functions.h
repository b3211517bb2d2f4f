// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/param_table.h"

#include <vector>

// The timer functions A to L and the time units as the timer window lists them, and the
// help text the window shows beside each function's picture.
namespace ziru {

const std::vector<BilingualText> &TimerFunctionNames();
const std::vector<BilingualText> &TimeUnitNames();
// The help text of function 0..11 (empty for any other number).
BilingualText TimerFunctionHelp(int function);
// The width of the function's picture in the help panel; every picture is 224 high.
int TimerPictureWidth(int function);
constexpr int kTimerPictureHeight = 224;

} // namespace ziru
