// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The table names `ziru show` and `ziru set` know, and the help text that lists them.
namespace ziru::cli {

std::vector<std::string> TableNames();
std::string TableListHelp();

} // namespace ziru::cli
