// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>
#include <vector>

// The table names `ziru show` and `ziru set` know, and the help text that lists them.
namespace ziru::cli {

std::vector<std::string> TableNames();
std::string TableListHelp();
// Per table its first and last row names and its columns' English headers, as `ziru set`
// takes them.
std::string TableCellsHelp();

// The name among `names` nearest to `typed` (fewest letters to change, case ignored), for a
// "did you mean" hint; empty when none is near (more than a third of its letters differ).
std::string NearestName(std::string_view typed, const std::vector<std::string> &names);

// A check of a name among `names`: a name that is not among them is refused with the nearest
// one suggested ("'timer' is not a table; did you mean timers?") and where the list is.
CLI::Validator NameAmong(std::vector<std::string> names, std::string what, std::string listedBy);

} // namespace ziru::cli
