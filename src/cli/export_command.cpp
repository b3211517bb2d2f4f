// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"
#include "cli/file_io.h"
#include "cli/open_project.h"
#include "model/project_json.h"

#include <iostream>

// `ziru export FILE.ldr [-o OUT.json] [--full]`: the project in its readable JSON form, on
// stdout or into a file.
namespace ziru::cli {

void AddExportCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("export", "Write a project file in its readable JSON form");
    auto file = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    auto full = std::make_shared<bool>(false);
    cmd->add_option("FILE", *file, "Project file (.ldr)")->required();
    cmd->add_option("-o,--output", *out, "JSON file to write (default: standard output)");
    cmd->add_flag("--full", *full,
                  "Write every record and field, also those equal to a new project's");
    auto options = AddMessageOptions(*cmd);
    cmd->footer(
        HelpEnding("0 written, 1 refused (the file cannot be opened or written), 2 wrong usage",
                   {"ziru export plant.ldr -o plant.json", "ziru export plant.ldr --full"}));
    cmd->callback([&context, file, out, full, options] {
        auto prompt = options->prompt();
        const OpenedProject opened = OpenProjectFile(*file, *options, prompt);
        if (opened.outcome == OpenOutcome::Refused) {
            context.exitCode = 1;
            return;
        }
        const std::string text = ExportProjectJson(opened.project->model, {*full});
        if (out->empty()) {
            std::cout << text;
            std::cout.flush();
            context.exitCode = std::cout ? 0 : 1;
            return;
        }
        std::string error;
        if (!WriteWholeFile(*out, text, error)) {
            std::cerr << error << '\n';
            context.exitCode = 1;
            return;
        }
        context.exitCode = 0;
    });
}

} // namespace ziru::cli
