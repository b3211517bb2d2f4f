// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/open_project.h"

#include "model/import_v11.h"

namespace ziru::cli {

OpenedProject OpenProjectFile(const std::string &name, const MessageOptions &options,
                              UserPrompt &prompt)
{
    OpenedProject opened;
    opened.project = MakeProject();
    // Messages composed before the file's blocks are read speak the model's language;
    // the command's language is set there so that they come out as asked.
    opened.project->model.Language = options.english() ? 0 : 1;
    opened.outcome = OpenLadderFile(*opened.project, name, prompt, OpenMode::Read);
    opened.fileVersion = opened.outcome == OpenOutcome::Imported
                             ? kV11Version
                             : opened.project->model.FileVersion.get();
    return opened;
}

std::optional<OpenedProject> OpenForCommand(const std::string &name, const MessageOptions &options,
                                            UserPrompt &prompt, int &exitCode)
{
    OpenedProject opened = OpenProjectFile(name, options, prompt);
    if (opened.outcome == OpenOutcome::Refused) {
        exitCode = 1;
        return std::nullopt;
    }
    return opened;
}

} // namespace ziru::cli
