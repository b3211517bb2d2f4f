// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/syntax_check.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/open_project.h"
#include "model/project_file.h"
#include "sim/sim_script.h"

#include <fstream>
#include <iostream>
#include <iterator>

// `ziru simulate FILE.ldr --script SCRIPT [--trace OUT.vcd] [--lang en|tr] [--every-tick]`:
// opens the file, starts the simulation as the Simulation button does (a failing syntax
// check prints its message and exits 1) and runs the script; exits 1 when an expectation
// failed, 2 when the script was not run (a line that cannot be read, a file that is not
// text). Quiet time is skipped unless --every-tick asks for
// every tick one by one; the results are the same. Messages and the report speak --lang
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

} // namespace

void AddSimulateCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("simulate", "Run a simulation script over a project");
    auto file = std::make_shared<std::string>();
    auto script = std::make_shared<std::string>();
    auto trace = std::make_shared<std::string>();
    auto messages = std::make_shared<MessageOptions>();
    auto everyTick = std::make_shared<bool>(false);
    cmd->add_option("FILE", *file, "Project file (.ldr)")->required();
    cmd->add_option("--script", *script, "Simulation script")->required();
    cmd->add_option("--trace", *trace, "Write a value change dump (.vcd)");
    cmd->add_option("--lang", messages->lang, "Language of the messages: en (default) or tr")
        ->check(CLI::IsMember({"en", "tr"}));
    cmd->add_flag("--every-tick", *everyTick,
                  "Run every 100 ms tick one by one instead of skipping quiet time");
    cmd->footer(HelpEnding("0 every expectation met, 1 an expectation failed, the program fails "
                           "the syntax check or the file cannot be opened, 2 wrong usage or a "
                           "script line that cannot be read (nothing runs)",
                           {"ziru simulate motor_start_stop.ldr --script motor_start_stop.sim",
                            "ziru simulate plant.ldr --script pump.sim --trace pump.vcd"}));
    cmd->callback([&context, file, script, trace, messages, everyTick] {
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
        const ScriptResult result =
            RunSimulationScript(project->model, scriptText, std::cout, options);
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
