// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/file_io.h"
#include "model/project_file.h"
#include "model/project_json.h"

#include <iostream>

// `ziru import IN.json -o OUT.ldr [--v22]`: reads a project in its JSON form and writes it
// as a project file. A refused JSON file (its message names the field) writes nothing; a
// file that stands at OUT is kept as its backup.
namespace ziru::cli {

namespace {

// Message 244 when the project uses what version 2.2 lacks, in the command's language.
bool FitsVersion22(const Project &project, const MessageOptions &options, UserPrompt &prompt)
{
    auto probe = std::make_unique<Project>();
    probe->model = project.model;
    probe->model.Language = options.english() ? 0 : 1;
    return CanSaveAsV22(*probe, prompt);
}

} // namespace

void AddImportCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("import", "Write a project file from its JSON form");
    auto in = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    auto v22 = std::make_shared<bool>(false);
    cmd->add_option("IN", *in, "JSON file to read")->required();
    cmd->add_option("-o,--output", *out, "Project file to write (.ldr)")->required();
    cmd->add_flag("--v22", *v22, "Write the version 2.2 format instead of 2.3");
    auto options = AddMessageOptions(*cmd);
    cmd->callback([&context, in, out, v22, options] {
        context.exitCode = 1;
        auto prompt = options->prompt();
        const bool english = options->english();
        std::string text;
        if (!ReadInputFile(*in, text, english, prompt)) {
            return;
        }
        auto project = MakeProject();
        const std::string error = ImportProjectJson(text, project->model, english);
        if (!error.empty()) {
            std::cerr << *in << ": " << error << '\n';
            return;
        }
        if (*v22 && !FitsVersion22(*project, *options, prompt)) {
            return;
        }
        if (SaveProject(*project, *out, *v22 ? kFileVersion22 : kFileVersion23, english, prompt)) {
            context.exitCode = 0;
        }
    });
}

} // namespace ziru::cli
