// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/syntax_check.h"
#include "check/warnings_check.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/open_project.h"

#include <iostream>

// `ziru check FILE.ldr [--lang en|tr]`: opens the file as File > Open does and runs the
// syntax check; a failure prints the message (and, for a wiring error, where it is) to
// stderr and exits 1. A passed check prints the warnings list to stdout exactly as the
// warnings window shows it: the summary line, an empty line, the numbered warnings.
namespace ziru::cli {

void AddCheckCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("check", "Run the syntax check and list the warnings");
    auto file = std::make_shared<std::string>();
    cmd->add_option("FILE", *file, "Project file (.ldr)")->required();
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd,
               {{0, "the syntax check passed: the warnings are printed to stdout"},
                {1, "the check failed (the message is on stderr) or the file was refused"},
                {2, "wrong usage"}},
               {{"ziru check bottling.ldr", "Check the program and list its warnings"}});
    cmd->callback([&context, file, options] {
        auto prompt = options->prompt();
        const auto opened = OpenForCommand(*file, *options, prompt, context.exitCode);
        if (!opened) {
            return;
        }
        const ProjectModel &model = opened->project->model;
        const bool english = options->english();
        const SyntaxResult syntax = CheckSyntax(model, english);
        if (!syntax.ok) {
            std::cerr << syntax.text << '\n';
            if (syntax.hasCell()) {
                std::cerr << FormatWiringLocation(syntax, english) << '\n';
            }
            context.exitCode = 1;
            return;
        }
        for (const std::string &line : CheckWarnings(model, english).lines) {
            std::cout << line << '\n';
        }
        context.exitCode = 0;
    });
}

} // namespace ziru::cli
