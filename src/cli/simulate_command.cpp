// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/syntax_check.h"
#include "cli/commands.h"
#include "cli/open_project.h"
#include "model/project_file.h"
#include "sim/sim_script.h"
#include "sim/simulation_coverage.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

// `ziru simulate FILE.ldr --script SCRIPT [--trace OUT.vcd] [--coverage OUT.json] [--lang
// en|tr] [--every-tick]`:
// opens the file, starts the simulation as the Simulation button does (a failing syntax
// check prints its message and exits 1) and runs the script; exits 1 when an expectation
// failed or a line could not be read. Quiet time is skipped unless --every-tick asks for
// every tick one by one; the results are the same. With --coverage a summary of what the
// run exercised follows the result line, and OUT.json gets the counts per item. Messages
// and the report speak --lang
// (English by default); the simulated LCD shows the project's language.
namespace ziru::cli {

namespace {

// Messages of the file layer go to stderr; a question takes its default answer.
class SimulatePrompt : public UserPrompt
{
public:
    int Show(const MessageRequest &request) override
    {
        std::cerr << request.text << '\n';
        const bool secondIsDefault = request.defaultButton == 1 || request.defaultButton == 3;
        const bool hasSecond = (request.buttons & (kButtonNo | kButtonCancel)) != 0;
        return secondIsDefault && hasSecond ? 0 : 1;
    }
};

bool ReadText(const std::string &name, std::string &text)
{
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The summary after the result line, and the counts per item into `name`.
bool WriteCoverage(const SimulationCoverage &coverage, const std::string &name, bool english)
{
    std::cout << CoverageSummary(coverage.Sections(english), english);
    std::cout.flush();
    std::ofstream json(name, std::ios::binary | std::ios::trunc);
    json << CoverageJson(coverage.Sections(true), coverage.scans());
    json.close();
    return static_cast<bool>(json);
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
    cmd->callback([&context, file, script, trace, messages, everyTick, coverage] {
        context.exitCode = 1;
        std::string scriptText;
        if (!ReadText(*script, scriptText)) {
            std::cerr << "ziru simulate: cannot read the script " << *script << '\n';
            return;
        }
        SimulatePrompt prompt;
        const OpenedProject opened = OpenProjectFile(*file, *messages, prompt);
        if (opened.outcome == OpenOutcome::Refused) {
            return;
        }
        const std::unique_ptr<Project> &project = opened.project;
        const bool english = messages->english();
        const SyntaxResult syntax = CheckSyntax(project->model, english);
        if (!syntax.ok) {
            std::cerr << syntax.text << '\n';
            if (syntax.hasCell()) {
                std::cerr << FormatWiringLocation(syntax) << '\n';
            }
            return;
        }
        std::ofstream traceFile;
        ScriptOptions options;
        options.everyTick = *everyTick;
        options.english = english;
        if (!trace->empty()) {
            traceFile.open(*trace, std::ios::binary | std::ios::trunc);
            if (!traceFile) {
                std::cerr << "ziru simulate: cannot write the trace " << *trace << '\n';
                return;
            }
            options.trace = &traceFile;
        }
        std::unique_ptr<SimulationCoverage> record;
        if (!coverage->empty()) {
            record = std::make_unique<SimulationCoverage>(project->model);
            options.coverage = record.get();
        }
        const ScriptResult result =
            RunSimulationScript(project->model, scriptText, std::cout, options);
        if (record && !WriteCoverage(*record, *coverage, english)) {
            std::cerr << "ziru simulate: cannot write the coverage " << *coverage << '\n';
            return;
        }
        if (traceFile.is_open()) {
            traceFile.close();
            if (!traceFile) {
                std::cerr << "ziru simulate: cannot write the trace " << *trace << '\n';
                return;
            }
        }
        context.exitCode = result.exitCode();
    });
}

} // namespace ziru::cli
