// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/operands.h"
#include "model/project.h"
#include "sim/sim_script.h"
#include "support/ladder_lines.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

// Small programs built in the test and run by simulation scripts.
namespace ziru::test {

// Returns a caller-owned model with InitializeLadder already applied, so tests can write lines
// into it straight away with AddLine.
inline std::unique_ptr<ProjectModel> NewModel()
{
    auto model = std::make_unique<ProjectModel>();
    InitializeLadder(*model);
    return model;
}

// Holds the counts the script returned together with everything it printed, so a failed
// expectation can show the script's own report.
struct ScriptRun
{
    ScriptResult result;
    std::string output;
};

inline ScriptRun Run(const ProjectModel &model, const std::string &script,
                     std::ostream *trace = nullptr)
{
    // The wall clock is fixed, so scripts that read the date or time, and their output, are the
    // same on every run. trace stays null unless the caller passes a stream.
    ScriptOptions options;
    options.trace = trace;
    options.wallClock = WallClockTime{2024, 3, 9, 14, 5, 7};
    std::ostringstream out;
    ScriptRun run;
    // The script writes its report into `out`. Its text is copied out only after the run has
    // finished, so it holds every line the script printed.
    run.result = RunSimulationScript(model, script, out, options);
    run.output = out.str();
    return run;
}

// Runs the script and expects every expectation to pass and every line to be read.
#define EXPECT_SCRIPT_PASSES(model, script)                                                       \
    do {                                                                                          \
        const ::ziru::test::ScriptRun run_ = ::ziru::test::Run(model, script);                    \
        EXPECT_EQ(run_.result.failed, 0) << run_.output;                                          \
        EXPECT_EQ(run_.result.unreadable, 0) << run_.output;                                      \
        EXPECT_GT(run_.result.passed, 0) << run_.output;                                          \
    } while (0)

} // namespace ziru::test
