// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

// The names `ziru show` and `ziru set` know, made from the table registry, and the help
// texts that list them.
namespace ziru::cli {

// Every page's `ziru show` name and the other spelling it is known by.
std::vector<std::string> TableNames();
// The tables (pages with a table description) with their titles.
std::string TableListHelp();
// Each table's rows (the first and the last) and columns, the names `ziru set` takes.
std::string SetTableHelp();

// "unknown table 'timer'; did you mean 'timers'?" for a name that is not in `names`; empty
// for one that is.
std::string UnknownTableText(const std::string &name, const std::vector<std::string> &names);
// A check of a TABLE argument that refuses with UnknownTableText. It describes itself as
// CLI::IsMember does ("{a,b,c}"), which the help and the shell completion show.
CLI::Validator TableNameValidator(const std::vector<std::string> &names);

// The lines that list the other command's spellings that `ziru show` and `ziru print`
// take: a page's `ziru print --docs` name where it differs, and the reverse.
std::string ShowAliasHelp();
std::string PrintAliasHelp();

} // namespace ziru::cli
