// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/open_project.h"
#include "insight/model_compare.h"

#include <iostream>

// `ziru diff A.ldr B.ldr [--lang en|tr]`: the differences between two projects as File >
// Compare with… lists them, one per line. Exits 0 when the projects are equal, 1 when they
// differ (or one cannot be opened, with the reason), 2 on wrong usage.
namespace ziru::cli {

namespace {

struct DiffArguments
{
    std::string first;
    std::string second;
};

} // namespace

void AddDiffCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand(
        "diff", "Print the differences between two projects; exit 0 when equal, 1 when not");
    auto args = std::make_shared<DiffArguments>();
    cmd->add_option("A", args->first, "The first project file (.ldr)")->required();
    cmd->add_option("B", args->second, "The second project file (.ldr)")->required();
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd,
               {{0, "the projects are equal"},
                {1, "they differ (one difference a line), or one cannot be opened"},
                {2, "wrong usage"}},
               {{"ziru diff plant.ldr plant_backup_.ldr", "What changed since the last save"}});
    cmd->callback([&context, args, options] {
        context.exitCode = 1;
        auto prompt = options->prompt();
        const auto first = OpenForCommand(args->first, *options, prompt, context.exitCode);
        if (!first) {
            return;
        }
        const auto second = OpenForCommand(args->second, *options, prompt, context.exitCode);
        if (!second) {
            return;
        }
        const ModelComparison comparison =
            CompareModels(first->project->model, second->project->model, options->english());
        for (const DiffEntry &entry : comparison.entries) {
            std::cout << DiffEntryText(entry) << '\n';
        }
        std::cout.flush();
        context.exitCode = comparison.equal() && std::cout ? 0 : 1;
    });
}

} // namespace ziru::cli
