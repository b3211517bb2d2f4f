// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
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
    // The option targets live in shared pointers because CLI11 fills them at parse time and the
    // callback runs after this function returns. The lambda copies the pointers, which keeps the
    // targets alive.
    auto file = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    auto full = std::make_shared<bool>(false);
    cmd->add_option("FILE", *file, "Project file (.ldr)")->required();
    cmd->add_option("-o,--output", *out, "JSON file to write (default: standard output)");
    cmd->add_flag("--full", *full,
                  "Write every record and field, also those equal to a new project's");
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd, UsualExitStatus(),
               {{"ziru export motor_start_stop.ldr", "Print the project's JSON form"},
                {"ziru export motor_start_stop.ldr -o motor.json --full",
                 "Write every record and field into motor.json"}});
    cmd->callback([&context, file, out, full, options] {
        auto prompt = options->prompt();
        // context.exitCode is passed by reference, so on failure this callback just returns
        // without setting a status of its own.
        const auto opened = OpenForCommand(*file, *options, prompt, context.exitCode);
        if (!opened) {
            return;
        }
        // The flag is handed on as the export option that decides whether fields equal to a new
        // project's are written too.
        const std::string text = ExportProjectJson(opened->project->model, {*full});
        if (out->empty()) {
            std::cout << text;
            std::cout.flush();
            // Flushing before testing the stream makes a failed write to stdout give exit 1 rather
            // than going unnoticed at exit.
            context.exitCode = std::cout ? 0 : 1;
            return;
        }
        // WriteOutputFile shows its own failure message; here only its result becomes the status.
        context.exitCode = WriteOutputFile(*out, text, options->english(), prompt) ? 0 : 1;
    });
}

} // namespace ziru::cli
