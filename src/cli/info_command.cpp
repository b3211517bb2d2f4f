// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/open_project.h"
#include "model/project_json.h"

#include <iostream>

// `ziru info FILE.ldr`: opens the file as File > Open does and prints its version and
// settings and the number of used ladder lines, one "name: value" per line.
namespace ziru::cli {

namespace {

void PrintInfo(const ProjectModel &model, std::int32_t fileVersion)
{
    std::cout << "version: " << VersionText(fileVersion) << '\n'
              << "language: " << (model.english() ? "English" : "Turkish") << '\n'
              << "port: COM" << model.CommPort.get() << '\n'
              << "speed: " << (model.TransferSpeed == 2 ? "Normal" : "Fast") << '\n'
              << "diagram: " << (model.DiagramMode == 1 ? "electrical" : "ladder") << '\n'
              << "lines used: " << CountUsedLines(model) << '\n';
}

} // namespace

void AddInfoCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("info", "Print a project file's version and settings");
    auto file = std::make_shared<std::string>();
    cmd->add_option("FILE", *file, "Project file (.ldr)")->required();
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd, UsualExitStatus(),
               {{"ziru info motor_start_stop.ldr",
                 "Print the example's version, language, port, speed, symbols and lines"}});
    cmd->callback([&context, file, options] {
        auto prompt = options->prompt();
        const auto opened = OpenForCommand(*file, *options, prompt, context.exitCode);
        if (!opened) {
            return;
        }
        PrintInfo(opened->project->model, opened->fileVersion);
        context.exitCode = 0;
    });
}

} // namespace ziru::cli
