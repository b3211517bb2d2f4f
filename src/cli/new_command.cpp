// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "model/project_file.h"

// `ziru new OUT.ldr [--v22] [--project-language en|tr]`: writes a new project (Turkish
// unless asked otherwise, COM1, fast transfer, ladder symbols) as version 2.3, or 2.2.
namespace ziru::cli {

void AddNewCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("new", "Write a new project file");
    auto out = std::make_shared<std::string>();
    auto v22 = std::make_shared<bool>(false);
    auto language = std::make_shared<std::string>("tr");
    cmd->add_option("OUT", *out, "Project file to write (.ldr)")->required();
    cmd->add_flag("--v22", *v22, "Write the version 2.2 format instead of 2.3");
    cmd->add_option("--project-language", *language,
                    "The project's language: tr (default, as File > New) or en")
        ->transform(CLI::IsMember({"en", "tr"}, CLI::ignore_case));
    auto options = AddMessageOptions(*cmd);
    cmd->footer(HelpEnding("0 written, 1 refused (the file could not be written), 2 wrong usage",
                           {"ziru new plant.ldr", "ziru new plant.ldr --project-language en"}));
    cmd->callback([&context, out, v22, language, options] {
        auto project = MakeProject();
        project->model.Language = *language == "en" ? 0 : 1;
        auto prompt = options->prompt();
        const bool saved =
            SaveFile(*project, *out, *v22 ? kFileVersion22 : kFileVersion23, prompt);
        context.exitCode = saved ? 0 : 1;
    });
}

} // namespace ziru::cli
