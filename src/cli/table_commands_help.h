// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The names `ziru show` and `ziru set` know, made from the table registry, and the help
// texts that list them.
namespace ziru::cli {

// Every page's `ziru show` name and the other spelling it is known by.
std::vector<std::string> TableNames();
// The tables (pages with a table description) with their titles.
std::string TableListHelp();

// The lines that list the other command's spellings that `ziru show` and `ziru print`
// take: a page's `ziru print --docs` name where it differs, and the reverse.
std::string ShowAliasHelp();
std::string PrintAliasHelp();

} // namespace ziru::cli
