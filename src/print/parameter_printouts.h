// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/print_grid.h"
#include <string>

// The printouts of the parameter tables: each table's grid as its window fills it, in
// the project's language, with the table's title, scale and offset.
namespace ziru {

struct ProjectModel;
class PrintDocument;
class ParamTable;
struct PrintLines;

// The table's cells as its window fills them, in the language, ready for PrintGrid.
PrintGridTexts PrintedTableTexts(const ParamTable &table, const ProjectModel &model, bool english);
void PrintParamTable(PrintDocument &doc, const ProjectModel &model, const ParamTable &table);
// The same under another title than the table's window title (a page of a window).
void PrintParamTable(PrintDocument &doc, const ProjectModel &model, const ParamTable &table,
                     const std::string &title);

void PrintDiscreteInputs(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintFKeys(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintDiscreteOutputs(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintAuxiliaries(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintTimerTicks(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintSystemFlags(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintCfgFlgs(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintPasswordFlags(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintTimers(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintCounters(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintFastInputCounters(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintCounterComparatorsTable(PrintDocument &doc, const ProjectModel &model,
                                  const PrintLines &);
void PrintCounterComparatorsPreset(PrintDocument &doc, const ProjectModel &model,
                                   const PrintLines &);
void Print_0_10VInputs(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintAnalogComparatorTable(PrintDocument &doc, const ProjectModel &model, const PrintLines &);
void PrintAnalogComparatorPresets(PrintDocument &doc, const ProjectModel &model,
                                  const PrintLines &);
void PrintAnalogComparatorHys(PrintDocument &doc, const ProjectModel &model, const PrintLines &);

} // namespace ziru
