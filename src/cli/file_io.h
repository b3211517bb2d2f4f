// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/user_prompt.h"
#include "model/project.h"

#include <cstdint>
#include <string>
#include <string_view>

// The files a command reads and writes. Writes go through the core's safe writer (links
// followed, special files refused, mode kept, a project's previous file kept as its
// backup); a failure is shown in the command's language, naming the file and the system's
// reason, and the caller exits 1.
namespace ziru::cli {

bool ReadInputFile(const std::string &name, std::string &contents, bool english,
                   UserPrompt &prompt);
bool WriteOutputFile(const std::string &name, std::string_view contents, bool english,
                     UserPrompt &prompt);
// Writes the project as `version` (515 or 514); see WriteProjectFile.
bool SaveProject(Project &project, const std::string &name, std::int32_t version, bool english,
                 UserPrompt &prompt);

} // namespace ziru::cli
