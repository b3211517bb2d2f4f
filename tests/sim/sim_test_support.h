#pragma once

#include "model/operands.h"
#include "model/project.h"
#include "sim/sim_script.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

// Small programs built in the test and run by simulation scripts.
namespace ziru::test {

inline std::unique_ptr<ProjectModel> NewModel()
{
    auto model = std::make_unique<ProjectModel>();
    InitializeLadder(*model);
    return model;
}

inline LadderCell Cell(std::int32_t kind, std::int32_t index, std::int32_t variant = 0)
{
    LadderCell cell;
    cell.Kind = kind;
    cell.Index = index;
    cell.Variant = variant;
    return cell;
}

// One line: the contacts from column 1, wire-through cells up to column 5, horizontal
// links between them, and the coil.
inline void AddLine(ProjectModel &model, int line, std::initializer_list<LadderCell> contacts,
                    LadderCell coil)
{
    int column = 1;
    for (const LadderCell &contact : contacts) {
        model.contact(column++, line) = contact;
    }
    for (; column <= kContactColumns; ++column) {
        model.contact(column, line) = Cell(kWire, 0);
    }
    for (int c = 1; c <= kLinkColumns; ++c) {
        model.link(c, line) = 1;
    }
    model.coil(line) = coil;
}

struct ScriptRun
{
    ScriptResult result;
    std::string output;
};

inline ScriptRun Run(const ProjectModel &model, const std::string &script,
                     std::ostream *trace = nullptr)
{
    ScriptOptions options;
    options.trace = trace;
    options.wallClock = WallClockTime{2024, 3, 9, 14, 5, 7};
    std::ostringstream out;
    ScriptRun run;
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
