// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/print_grid.h"
#include <string>

// The printout of a parameter table: its grid as its window fills it, in the project's
// language, with the table's title, scale and offset.
namespace ziru {

struct ProjectModel;
class PrintDocument;
class ParamTable;

// The table's cells as its window fills them, in the language, ready for PrintGrid.
PrintGridTexts PrintedTableTexts(const ParamTable &table, const ProjectModel &model, bool english);
void PrintParamTable(PrintDocument &doc, const ProjectModel &model, const ParamTable &table);
// The same under another title than the table's window title (a page of a window).
void PrintParamTable(PrintDocument &doc, const ProjectModel &model, const ParamTable &table,
                     const std::string &title);

} // namespace ziru
