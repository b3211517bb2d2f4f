// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_script.h"

#include "sim/script_reader.h"
#include "sim/script_runner.h"

#include <algorithm>
#include <memory>

namespace ziru {

int SimulationScript::expectations() const
{
    // Counts the expectation commands alone; their sum is the most passed plus failed can reach.
    return int(std::count_if(commands.begin(), commands.end(),
                             [](const script::Command &c) { return c.isExpectation(); }));
}

SimulationScript ReadSimulationScript(const ProjectModel &model, std::string_view text,
                                      bool english)
{
    return ScriptReader(model, english).Read(text);
}

std::string FormatScriptError(const ScriptError &error, bool english)
{
    // A line-0 reason is printed alone, without a line number.
    if (error.line == 0) {
        return error.why;
    }
    return (english ? "line " : "satır ") + std::to_string(error.line) + ": " + error.why;
}

std::string NotRunLine(const SimulationScript &script, bool english)
{
    // Only line-numbered errors are counted, so a file that is not a script (only a line-0 error)
    // gives an empty line and NotRunLine prints nothing.
    const auto lines = std::count_if(script.errors.begin(), script.errors.end(),
                                     [](const ScriptError &e) { return e.line != 0; });
    if (lines == 0) {
        return {};
    }
    const std::string n = std::to_string(lines);
    if (!english) {
        return "betik çalışmadı: " + n + " satır okunamadı";
    }
    return "the script did not run: " + n + (lines == 1 ? " line cannot" : " lines cannot") +
           " be read";
}

ScriptResult RunSimulationScript(const ProjectModel &model, const SimulationScript &script,
                                 std::ostream &out, const ScriptOptions &options)
{
    if (!script.readable()) {
        return {0, 0, int(script.errors.size())};
    }
    // The runner holds a whole simulation: too large for the stack.
    auto runner = std::make_unique<ScriptRunner>(model, out, options);
    return runner->Run(script);
}

std::string ScriptSummary(const ScriptResult &result, bool english)
{
    return std::to_string(result.passed) + (english ? " passed, " : " başarılı, ") +
           std::to_string(result.failed) + (english ? " failed\n" : " başarısız\n");
}

ScriptResult RunSimulationScript(const ProjectModel &model, std::string_view script,
                                 std::ostream &out, const ScriptOptions &options)
{
    const SimulationScript read = ReadSimulationScript(model, script, options.english);
    if (!read.readable()) {
        for (const ScriptError &error : read.errors) {
            out << FormatScriptError(error, options.english) << '\n';
        }
        if (const std::string notRun = NotRunLine(read, options.english); !notRun.empty()) {
            out << notRun << '\n';
        }
        // Reports the errors and returns the not-run result from the other overload without
        // printing a summary.
        return RunSimulationScript(model, read, out, options);
    }
    const ScriptResult result = RunSimulationScript(model, read, out, options);
    // The summary is printed only for a script that ran.
    out << ScriptSummary(result, options.english);
    return result;
}

} // namespace ziru
