// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/syntax_check.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/file_io.h"
#include "cli/open_project.h"
#include "model/project_file.h"
#include "sim/sim_script.h"
#include "sim/simulation_coverage.h"

#include <iostream>
#include <memory>
#include <sstream>

// `ziru simulate FILE.ldr --script SCRIPT [--trace OUT.vcd] [--coverage OUT.json] [--lang
// en|tr] [--every-tick]`: opens the file and reads the whole script; a script that cannot be
// read prints every unreadable line (or that it is not text) on stderr and exits 2 without
// running. Then it starts the simulation as the Simulation button does (a failing syntax
// check prints its message and exits 1), runs the script, writes the trace and the coverage
// and prints "P passed, F failed": exit 1 when an expectation failed, else 0. Quiet time is
// skipped unless --every-tick asks for every tick one by one; the results are the same.
// Messages and the report speak --lang (English by default); the simulated LCD shows the
// project's language. --coverage prints what the run left untried after the result line and
// writes the counts per item.
namespace ziru::cli {

namespace {

// Prints why the script cannot run; true when it can.
bool ScriptIsReadable(const SimulationScript &script, const std::string &name, bool english)
{
    for (const ScriptError &error : script.errors) {
        std::cerr << (error.line == 0 ? "\"" + name + "\": " : "")
                  << FormatScriptError(error, english) << '\n';
    }
    if (const std::string notRun = NotRunLine(script, english); !notRun.empty()) {
        std::cerr << notRun << '\n';
    }
    return script.readable();
}

} // namespace

void AddSimulateCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("simulate", "Run a simulation script over a project");
    auto file = std::make_shared<std::string>();
    auto script = std::make_shared<std::string>();
    auto trace = std::make_shared<std::string>();
    auto messages = std::make_shared<MessageOptions>();
    auto everyTick = std::make_shared<bool>(false);
    auto coverage = std::make_shared<std::string>();
    cmd->add_option("FILE", *file, "Project file (.ldr)")->required();
    cmd->add_option("--script", *script, "Simulation script")->required();
    cmd->add_option("--trace", *trace, "Write a value change dump (.vcd)");
    cmd->add_option("--lang", messages->lang, "Language of the messages: en (default) or tr")
        ->check(CLI::IsMember({"en", "tr"}));
    cmd->add_flag("--every-tick", *everyTick,
                  "Run every 100 ms tick one by one instead of skipping quiet time");
    cmd->add_option("--coverage", *coverage,
                    "Write what the run exercised (JSON) and print a summary after the result");
    AddHelpEnd(*cmd,
               {{0, "every expectation held"},
                {1, "an expectation failed, or the project was refused (the reason on stderr)"},
                {2, "wrong usage, or a script that cannot be read (every such line on "
                    "stderr); nothing ran"}},
               {{"ziru simulate plant.ldr --script plant.sim",
                 "runs the script: each failed expectation, then \"P passed, F failed\""},
                {"ziru simulate plant.ldr --script plant.sim --trace plant.vcd --lang tr",
                 "the same in Turkish, with a value change dump for a waveform viewer"}});
    cmd->callback([&context, file, script, trace, messages, everyTick, coverage] {
        context.exitCode = 1;
        // Messages of the file layer go to stderr; a question takes its default answer.
        UnattendedPrompt prompt(std::cerr);
        const bool english = messages->english();
        std::string scriptText;
        if (!ReadInputFile(*script, scriptText, english, prompt)) {
            return;
        }
        const auto opened = OpenForCommand(*file, *messages, prompt, context.exitCode);
        if (!opened) {
            return;
        }
        const std::unique_ptr<Project> &project = opened->project;
        const SimulationScript read = ReadSimulationScript(project->model, scriptText, english);
        if (!ScriptIsReadable(read, *script, english)) {
            context.exitCode = 2;
            return;
        }
        const SyntaxResult syntax = CheckSyntax(project->model, english);
        if (!syntax.ok) {
            std::cerr << syntax.text << '\n';
            if (syntax.hasCell()) {
                std::cerr << FormatWiringLocation(syntax, english) << '\n';
            }
            return;
        }
        // The trace is written whole once the script has run, through the safe writer.
        std::ostringstream traceText;
        ScriptOptions options;
        options.everyTick = *everyTick;
        options.english = english;
        if (!trace->empty()) {
            options.trace = &traceText;
        }
        std::unique_ptr<SimulationCoverage> record;
        if (!coverage->empty()) {
            record = std::make_unique<SimulationCoverage>(project->model);
            options.coverage = record.get();
        }
        const ScriptResult result = RunSimulationScript(project->model, read, std::cout, options);
        // The summary comes once the files are written, so that it and the exit code agree.
        if (!trace->empty() && !WriteOutputFile(*trace, traceText.str(), english, prompt)) {
            return;
        }
        if (record &&
            !WriteOutputFile(*coverage, CoverageJson(record->Sections(true), record->scans()),
                             english, prompt)) {
            return;
        }
        std::cout << ScriptSummary(result, english);
        if (record) {
            std::cout << CoverageSummary(record->Sections(english), english);
        }
        std::cout.flush();
        context.exitCode = result.exitCode();
    });
}

} // namespace ziru::cli
