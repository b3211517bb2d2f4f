// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/bash_completion.h"
#include "cli/command_options.h"
#include "cli/commands.h"

#include <iostream>

// `ziru completion bash`: prints the shell completion of every command and option this
// tool parses (installed as share/bash-completion/completions/ziru).
namespace ziru::cli {

void AddCompletionCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("completion", "Print the shell completion of these commands");
    auto shell = std::make_shared<std::string>();
    cmd->add_option("SHELL", *shell, "Shell to complete for: bash")
        ->required()
        ->check(CLI::IsMember({"bash"}));
    AddHelpEnd(*cmd,
               {{0, "the script was printed"}, {1, "it could not be written"}, {2, "wrong usage"}},
               {{"ziru completion bash > ~/.local/share/bash-completion/completions/ziru",
                 "Complete ziru's commands in every new shell of this user"}});
    cmd->callback([&app, &context, shell] {
        std::cout << BashCompletionScript(app);
        std::cout.flush();
        context.exitCode = std::cout ? 0 : 1;
    });
}

} // namespace ziru::cli
