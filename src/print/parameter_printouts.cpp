// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/parameter_printouts.h"

#include "model/ladder_declarations.h"
#include "params/param_tables.h"
#include "print/print_documents.h"
#include "print/table_printout.h"

namespace ziru {

void PrintParamTable(PrintDocument &doc, const ProjectModel &model, const ParamTable &table)
{
    PrintParamTable(doc, model, table, table.printTitle(model.english()));
}

PrintGridTexts PrintedTableTexts(const ParamTable &table, const ProjectModel &model, bool english)
{
    const TableTexts texts = FillTable(table, model, english);
    PrintGridTexts grid;
    grid.columnWidths = texts.columnWidths;
    grid.cells.reserve(texts.cells.size());
    for (const auto &row : texts.cells) {
        std::vector<std::string> line;
        line.reserve(row.size());
        for (const TableCell &cell : row) {
            line.push_back(cell.text);
        }
        grid.cells.push_back(std::move(line));
    }
    return grid;
}

void PrintParamTable(PrintDocument &doc, const ProjectModel &model, const ParamTable &table,
                     const std::string &title)
{
    PrintTablePage(doc, title, PrintedTableTexts(table, model, model.english()),
                   table.print().scale, table.print().offset);
}

void PrintDiscreteInputs(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintParamTable(doc, model, DiscreteInputsTable());
}

void PrintFKeys(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintParamTable(doc, model, KeysTable());
}

void PrintDiscreteOutputs(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintParamTable(doc, model, DiscreteOutputsTable());
}

void PrintAuxiliaries(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintParamTable(doc, model, AuxiliariesTable());
}

void PrintTimerTicks(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintParamTable(doc, model, TimerTicksTable());
}

void PrintSystemFlags(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintParamTable(doc, model, SystemFlagsTable());
}

void PrintCfgFlgs(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintParamTable(doc, model, ConfigFlagsTable());
}

void PrintPasswordFlags(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintParamTable(doc, model, PasswordFlagsTable());
}

void PrintTimers(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintParamTable(doc, model, TimersTable());
}

void PrintCounters(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintParamTable(doc, model, CountersTable());
}

void PrintFastInputCounters(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintParamTable(doc, model, FastCountersTable());
}

void PrintCounterComparatorsTable(PrintDocument &doc, const ProjectModel &model,
                                  const PrintLines &)
{
    PrintParamTable(doc, model, CounterComparatorsTable());
}

void PrintCounterComparatorsPreset(PrintDocument &doc, const ProjectModel &model,
                                   const PrintLines &)
{
    PrintParamTable(doc, model, CounterComparatorPresetsTable());
}

void Print_0_10VInputs(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintParamTable(doc, model, AnalogInputsTable());
}

void PrintAnalogComparatorTable(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintParamTable(doc, model, AnalogComparatorsTable());
}

void PrintAnalogComparatorPresets(PrintDocument &doc, const ProjectModel &model,
                                  const PrintLines &)
{
    PrintParamTable(doc, model, AnalogComparatorPresetsTable());
}

void PrintAnalogComparatorHys(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintParamTable(doc, model, AnalogComparatorHysteresisTable());
}

} // namespace ziru
