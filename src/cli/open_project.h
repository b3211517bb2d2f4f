// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_options.h"
#include "model/project_file.h"

#include <memory>
#include <optional>

// Opening a project file for a command, exactly as File > Open does (the version 1.1
// import included), with the messages in the command's language. A file the user may read
// but not write opens too: a command that saves it is refused when it writes.
namespace ziru::cli {

struct OpenedProject
{
    std::unique_ptr<Project> project;
    OpenOutcome outcome = OpenOutcome::Refused;
    std::int32_t fileVersion = 0; // the version word of the file that was read
};

OpenedProject OpenProjectFile(const std::string &name, const MessageOptions &options,
                              UserPrompt &prompt);

// The prologue of every command that reads a project: OpenProjectFile, and for a refused
// file (its message has been shown) `exitCode` 1 and no project.
std::optional<OpenedProject> OpenForCommand(const std::string &name, const MessageOptions &options,
                                            UserPrompt &prompt, int &exitCode);

} // namespace ziru::cli
