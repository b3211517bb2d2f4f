// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/open_project.h"
#include "params/state_diagram.h"

#include <iostream>

// `ziru graph FILE.ldr A|B`: the transition diagram of state machine A or B in Graphviz
// DOT, the graph the state machine window's Diagram button draws.
namespace ziru::cli {

void AddGraphCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd =
        app.add_subcommand("graph", "Print a state machine's transition diagram in Graphviz DOT");
    auto file = std::make_shared<std::string>();
    auto machine = std::make_shared<std::string>();
    cmd->add_option("FILE", *file, "Project file (.ldr)")->required();
    cmd->add_option("MACHINE", *machine, "State machine: A or B")
        ->required()
        ->check(CLI::IsMember({"A", "B"}, CLI::ignore_case));
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd, UsualExitStatus(),
               {{"ziru graph tank_batch.ldr A | dot -Tsvg -o tank.svg",
                 "Draw state machine A with Graphviz"}});
    cmd->callback([&context, file, machine, options] {
        auto prompt = options->prompt();
        const auto opened = OpenForCommand(*file, *options, prompt, context.exitCode);
        if (!opened) {
            return;
        }
        const int index = (*machine == "A" || *machine == "a") ? 0 : 1;
        std::cout << StateDiagramDot(BuildStateDiagram(opened->project->model, index));
        std::cout.flush();
        context.exitCode = std::cout ? 0 : 1;
    });
}

} // namespace ziru::cli
