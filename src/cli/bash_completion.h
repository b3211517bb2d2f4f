// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

#include <string>

// The bash completion of a command-line tool, made from the very commands, options and
// value checks that its parser is given: a new command or option completes without a
// change here. What a value completes to is read off the option:
//   - a fixed set (CLI::IsMember): its members;
//   - a number (INT, UINT, FLOAT): nothing;
//   - a description naming an extension, as in "Project file (.ldr)": files of that
//     extension (in either case) and folders;
//   - any other text: files.
// Flags take no value; a last argument that takes several values repeats its completion.
namespace ziru::cli {

// The script that `ziru completion bash` prints: `source` it, or install it as
// share/bash-completion/completions/NAME. `app` is the tool's top-level parser.
std::string BashCompletionScript(const CLI::App &app);

} // namespace ziru::cli
