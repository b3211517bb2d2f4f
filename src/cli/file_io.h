// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Whole-file reads and writes of the command-line tool. Failures give the system's error
// text; a write goes to a temporary file beside the target and is renamed over it only when
// complete, so a failed write leaves no partial file.
namespace ziru::cli {

bool ReadWholeFile(const std::string &name, std::string &contents, std::string &error);
bool WriteWholeFile(const std::string &name, const std::string &contents, std::string &error);

} // namespace ziru::cli
