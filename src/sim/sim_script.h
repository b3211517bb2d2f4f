// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ladder_declarations.h"
#include "sim/lcd_emulation.h"
#include "sim/simulator.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

// The script language of the headless simulator: one command per line driving the
// simulation panel's actions and checking the program's state. The caller has run the
// syntax check; the script starts the simulation as the Simulation button does.
//
//   tick [N]            N ticks of 100 ms (default 1)
//   wait S | Nm | Nh | Nd   seconds, minutes, hours or days, rounded to ticks
//   set DInN|KeyN on|off    hold or release the input's panel button
//   press DInN|KeyN     a press and release of the button
//   click DQN|AuxN      a click on an output
//   pswd N              a press on password flag N
//   analog PTCN DEGREES / analog AnInN VOLTS    the track bars
//   clock YYYY-MM-DD HH:MM                      the clock track bars
//   clock run | clock stop                      the clock runs with simulated time
//   expect OPERAND on|off | expect CntN count V | expect TmrN remaining V
//   expect SmA|SmB state S | expect screen N | expect lcd "LINE1" "LINE2"
//   expect backlight on|off
//   print               a readable summary of the state
//
// `#` starts a comment (outside quotes); blank lines are ignored.
namespace ziru {

struct ScriptOptions
{
    // A value change dump of the run, written when set.
    std::ostream *trace = nullptr;
    // The time the LCD's time and date fields show until the clock runs; the
    // computer's clock when unset.
    std::optional<WallClockTime> wallClock;
    // Runs every tick one by one instead of skipping quiet time at once. Both give the
    // same results; this is the reference the skipping is measured against.
    bool everyTick = false;
    // Records what the run exercised when set (simulation_coverage.h); it must outlive
    // the run.
    SimulationCoverage *coverage = nullptr;
    // Called after every command with the simulator, for tools that follow a run.
    std::function<void(const Simulator &)> afterCommand;
    // Language of the report (failed expectations and the summary); what the simulated
    // relay shows follows the project's language.
    bool english = true;
};

struct ScriptResult
{
    int passed = 0;
    int failed = 0;
    int unreadable = 0; // lines that could not be read

    int exitCode() const { return failed != 0 || unreadable != 0 ? 1 : 0; }
};

// Runs the script over a fresh simulation of the model. Failed expectations and
// unreadable lines are reported on `out` as "line N: ..." and the run goes on; the
// last line is "P passed, F failed" (in Turkish "satır N: ...", "P başarılı, F başarısız").
ScriptResult RunSimulationScript(const ProjectModel &model, std::string_view script,
                                 std::ostream &out, const ScriptOptions &options = {});

} // namespace ziru
