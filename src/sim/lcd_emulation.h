// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lcd/lcd_composition.h"
#include "model/operand_counts.h"
#include "sim/sim_state.h"

#include <array>
#include <cstdint>
#include <string>

// The emulated two-line LCD: which run-time screen is displayed, its paging, loops and
// flashing on the tick, and the 32 characters and backlight it shows.
namespace ziru {

// The page that follows `page` (1..4) of a screen: the next active one, or page 1.
int NextScreenPage(const ProjectModel &model, int screen, int page);

// Ticks of the flash's ON or OFF phase (at least 1).
std::int32_t FlashPhaseTicks(const ScreenSettings &settings, bool on);

// Restarts the one-second divider and the flash (ON phase).
void RestartDisplayTiming(DisplayState &display, const ScreenSettings &settings);

// The display part of the 100 ms tick: flashing, page timing and loops, then the
// displayed screen.
void LcdTick(SimulationState &state, const ProjectModel &model);

// Ticks before the first tick whose display part does more than count: a loop of a
// screen's pages ends, the welcome screen ends, the displayed screen changes; 0 when
// the next tick may. Pages that turn without ending a loop only count.
std::int64_t QuietDisplayTicks(const SimulationState &state, const ProjectModel &model);

// What `ticks` display ticks do to the flash, the one-second divider and the pages, as
// that many `LcdTick` calls would; at most QuietDisplayTicks.
void SkipDisplayTicks(SimulationState &state, const ProjectModel &model, std::int64_t ticks);

// The simulated clock as the time and date fields show it.
WallClockTime SimulatedWallClock(const SimulatedClock &clock);

// The highest-numbered screen 1..32 whose display flag is set, or -1.
int HighestActiveScreen(const SimulationState &state);

// The live values that the displayed page's embedded value reads now.
LcdLiveValues LiveLcdValues(const SimulationState &state, const WallClockTime &now);

// Composes what the LCD shows now.
LcdImage ComposeLcd(const SimulationState &state, const ProjectModel &model,
                    const WallClockTime &now);

// The LCD group's caption for the displayed screen (UTF-8).
std::string LcdCaption(int displayed, bool english);

} // namespace ziru
