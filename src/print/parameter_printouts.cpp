// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/parameter_printouts.h"

#include "model/ladder_declarations.h"
#include "params/param_table.h"
#include "print/table_printout.h"

namespace ziru {

void PrintParamTable(PrintDocument &doc, const ProjectModel &model, const ParamTable &table)
{
    // Forwards to the titled overload, passing the table's own print title in the project's
    // language.
    PrintParamTable(doc, model, table, table.printTitle(model.english()));
}

PrintGridTexts PrintedTableTexts(const ParamTable &table, const ProjectModel &model, bool english)
{
    // Only each cell's text goes into the print grid. The column widths pass through unchanged, so
    // the printed columns keep the editor's proportions.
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
    // The grid texts follow model.english(), not a separate flag. The table's print scale and
    // offset go to PrintTablePage together with the grid.
    PrintTablePage(doc, title, PrintedTableTexts(table, model, model.english()),
                   table.print().scale, table.print().offset);
}

} // namespace ziru
