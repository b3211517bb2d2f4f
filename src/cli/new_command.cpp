// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/file_io.h"
#include "messages/file_messages.h"
#include "model/project_file.h"

// `ziru new OUT.ldr [--v22] [--project-language en|tr]`: writes a new project (Turkish
// unless asked otherwise, COM1, fast transfer, ladder symbols) as version 2.3, or 2.2. Over an
// existing file it asks first (--yes answers Yes; without a terminal the answer is No and nothing
// is written), and keeps that file as the backup.
namespace ziru::cli {

namespace {

bool MayReplace(const std::string &name, bool english, UserPrompt &prompt)
{
    return !RegularFileExists(name) ||
           ShowComposedMessage(prompt, english, MessageId::kReplaceFileQuestion,
                               ReplaceFileQuestionText(name, BackupName(name), english),
                               kIconWarning, kButtonsYesNo, 1) == 1;
}

} // namespace

void AddNewCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("new", "Write a new project file");
    auto out = std::make_shared<std::string>();
    auto v22 = std::make_shared<bool>(false);
    auto language = std::make_shared<std::string>("tr");
    cmd->add_option("OUT", *out, "Project file to write (.ldr)")->required();
    cmd->add_flag("--v22", *v22, "Write the version 2.2 format instead of 2.3");
    cmd->add_option("--project-language", *language,
                    "Language of the project: tr (default, as every new project) or en")
        ->check(CLI::IsMember({"en", "tr"}));
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd, UsualExitStatus(),
               {{"ziru new plant.ldr", "Write a new Turkish project"},
                {"ziru new plant_en.ldr --project-language en", "Write a new English project"}});
    cmd->callback([&context, out, v22, language, options] {
        auto prompt = options->prompt();
        const bool english = options->english();
        context.exitCode = 1;
        if (!MayReplace(*out, english, prompt)) {
            return;
        }
        auto project = MakeProject();
        project->model.Language = *language == "en" ? 0 : 1;
        if (SaveProject(*project, *out, *v22 ? kFileVersion22 : kFileVersion23, english, prompt)) {
            context.exitCode = 0;
        }
    });
}

} // namespace ziru::cli
