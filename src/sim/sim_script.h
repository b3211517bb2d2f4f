// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ladder_declarations.h"
#include "sim/lcd_emulation.h"
#include "sim/script_commands.h"
#include "sim/simulator.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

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
//   expect OPERAND on|off | expect CntN count V
//   expect TmrN remaining V     V in the timer's time form ("00:30", "012.5") or a number
//   expect SmA|SmB state S | expect screen N
//   expect lcd "LINE1" "LINE2"  up to 16 characters each, compared padded with blanks
//   expect backlight on|off
//   print               a readable summary of the state
//
// `#` starts a comment (outside quotes); blank lines are ignored. The script is text in
// UTF-8 or Windows-1254. It is read whole before anything runs: a script with a line that
// cannot be read does not run at all.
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
    // Language of the report (unreadable lines, failed expectations and the summary); what
    // the simulated relay shows follows the project's language.
    bool english = true;
};

// Why a script cannot run: a line that cannot be read, or (line 0) a file that is not a
// script at all, such as a project file.
struct ScriptError
{
    int line = 0;
    std::string why; // in the report's language
};

// A script read whole: its commands, or every reason it cannot run.
struct SimulationScript
{
    std::vector<script::Command> commands;
    std::vector<ScriptError> errors;

    bool readable() const { return errors.empty(); }
    int expectations() const;
};

struct ScriptResult
{
    int passed = 0;
    int failed = 0;
    int unreadable = 0; // lines that could not be read: then nothing ran

    // 2 for a script that cannot run, 1 when an expectation failed, 0 when all held.
    int exitCode() const { return unreadable != 0 ? 2 : failed != 0 ? 1 : 0; }
};

// Reads the script for the model (a timer's time form depends on its unit). Reports in
// English or Turkish.
SimulationScript ReadSimulationScript(const ProjectModel &model, std::string_view text,
                                      bool english);

// "line N: why" ("satır N: ..."); the reason alone for line 0.
std::string FormatScriptError(const ScriptError &error, bool english);

// The line after the reasons of a script that did not run: "the script did not run: N
// lines cannot be read".
std::string NotRunLine(const SimulationScript &script, bool english);

// Runs a readable script over a fresh simulation of the model. Failed expectations are
// reported on `out` as "line N: expected ..., got ..." ("satır N: beklenen ..., bulunan
// ...") and the run goes on; every expectation is counted as passed or failed.
ScriptResult RunSimulationScript(const ProjectModel &model, const SimulationScript &script,
                                 std::ostream &out, const ScriptOptions &options = {});

// "P passed, F failed" ("P başarılı, F başarısız") and a line end.
std::string ScriptSummary(const ScriptResult &result, bool english);

// Reads and runs the script: a script that cannot run reports its errors and NotRunLine
// on `out` and runs nothing; one that runs ends with ScriptSummary.
ScriptResult RunSimulationScript(const ProjectModel &model, std::string_view script,
                                 std::ostream &out, const ScriptOptions &options = {});

} // namespace ziru
