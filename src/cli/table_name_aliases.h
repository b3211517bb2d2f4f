// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

// Some tables have one name in `ziru show` and another in `ziru print --docs`: each command
// takes the other's spelling too, so a name copied from one works in the other.
namespace ziru::cli {

struct TableNameAlias
{
    std::string_view printName; // the `ziru print --docs` document
    std::string_view showName;  // the `ziru show` table
};

std::span<const TableNameAlias> TableNameAliases();

// The `ziru print --docs` name of a `ziru show` spelling; any other name as it is.
std::string_view PrintDocumentName(std::string_view name);

// The `ziru show` name of a `ziru print --docs` spelling; any other name as it is.
std::string_view ShowTableName(std::string_view name);

// The help lines that list the other command's spellings that `ziru show` and `ziru print`
// take.
std::string ShowAliasHelp();
std::string PrintAliasHelp();

} // namespace ziru::cli
