// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/file_io.h"
#include "cli/open_project.h"
#include "editor/operand_replace.h"
#include "messages/user_prompt.h"
#include "model/ladder_declarations.h"

#include <iostream>

// `ziru replace FILE.ldr FROM TO [--ladder-only] [-o OUT.ldr]`: Edit > Replace Operand from
// the command line. Prints the places it changed, one a line; a refusal prints the editor's
// message and writes nothing.
namespace ziru::cli {

void AddReplaceCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand(
        "replace", "Replace an operand everywhere it is used, as Edit > Replace Operand does");
    auto file = std::make_shared<std::string>();
    auto from = std::make_shared<std::string>();
    auto to = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    auto ladderOnly = std::make_shared<bool>(false);
    cmd->add_option("FILE", *file, "Project file (.ldr)")->required();
    cmd->add_option("FROM", *from, "The operand to replace, as the diagram writes it (DIn3)")
        ->required();
    cmd->add_option("TO", *to, "Its replacement (DIn5)")->required();
    cmd->add_flag("--ladder-only", *ladderOnly,
                  "Leave the parameter uses (comparator operands, screen and menu values, state "
                  "machine conditions) as they are");
    cmd->add_option("-o,--output", *out, "Write the result here instead of saving FILE");
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd, UsualExitStatus(),
               {{"ziru replace motor_run_on.ldr DIn2 DIn5",
                 "Wire the stop button to DIn5 everywhere and save"},
                {"ziru replace motor_run_on.ldr DIn2 DIn5 --ladder-only -o rewired.ldr",
                 "Only in the ladder, into a new file"}});
    cmd->callback([&context, file, from, to, out, ladderOnly, options] {
        auto prompt = options->prompt();
        const bool english = options->english();
        // The refusal message has already been shown by the open, so only the exit code is set
        // here.
        const OpenedProject opened = OpenProjectFile(*file, *options, prompt);
        if (opened.outcome == OpenOutcome::Refused) {
            context.exitCode = 1;
            return;
        }
        Project &project = *opened.project;
        // The plan is computed before anything changes, so a refused plan leaves the project and
        // the file untouched; --ladder-only passes false to leave parameter uses alone.
        const ReplacePlan plan = PlanReplacement(project.model, *from, *to, !*ladderOnly);
        if (!plan.allowed()) {
            ShowMessageText(prompt, english, ReplaceRefusalText(plan, english), kIconError,
                            kButtonsOk, 0);
            context.exitCode = 1;
            return;
        }
        // A version 1.1 import leaves fileName empty, so without -o there is no file to save into
        // and nothing is written.
        if (out->empty() && project.fileName.empty()) {
            std::cerr << "ziru replace: " << *file << " was imported from version 1.1; give -o\n";
            context.exitCode = 1;
            return;
        }
        // The replacement runs with a default EditorState rather than any editor's selection.
        ReplaceOperand(project, EditorState{}, plan);
        // The result is always saved as version 2.3, whatever version was read.
        const std::string name = out->empty() ? project.fileName : *out;
        if (!SaveProject(project, name, kFileVersion23, english, prompt)) {
            context.exitCode = 1;
            return;
        }
        // The places are printed only after a successful save, so the list names changes that
        // reached the file.
        for (const OperandUse &place : plan.places) {
            std::cout << UsePlaceText(place, english) << '\n';
        }
        std::cout.flush();
        // A failed write to stdout, such as a closed pipe, turns an otherwise successful run into
        // exit 1.
        context.exitCode = std::cout ? 0 : 1;
    });
}

} // namespace ziru::cli
