// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_grid.h"

#include "print/print_document.h"

#include <algorithm>

namespace ziru {

std::vector<int> PrintedGridRows(const PrintGridTexts &grid, int firstRow, int rowCount)
{
    std::vector<int> rows;
    // An empty grid has no header row, so no rows print.
    if (grid.cells.empty()) {
        return rows;
    }
    rows.push_back(0);
    const int last = std::min(rowCount, int(grid.cells.size()));
    // Body rows start at 1 at the earliest because row 0 is already in, and the header counts
    // towards the limit. For example, firstRow 5 and rowCount 8 on a grid of 20 rows give 0, 5, 6,
    // 7.
    for (int r = std::max(firstRow, 1); r < last && int(rows.size()) < kMaxPrintGridRows; ++r) {
        rows.push_back(r);
    }
    return rows;
}

PrintGridLayout LayOutPrintGrid(const PrintDocument &doc, const PrintGridTexts &grid, int top,
                                int printedRows)
{
    PrintGridLayout layout;
    int sum = 0;
    layout.columnEdges.push_back(0);
    for (const int width : grid.columnWidths) {
        // Each column adds one pixel for its rule, and a negative width counts as 0. Widths 50 and
        // 80 give edges 0, PrintScale(51) and PrintScale(132).
        sum += std::max(width, 0) + 1;
        // Scaling the running sum, not each width on its own, keeps truncation errors from adding
        // up across the columns.
        layout.columnEdges.push_back(doc.PrintScale(sum));
    }
    const int rows = std::clamp(printedRows, 0, kMaxPrintGridRows);
    for (int j = 0; j <= rows; ++j) {
        layout.rowEdges.push_back(doc.PrintScale(kPrintRowHeight * j));
    }
    const PageMetrics &m = doc.metrics();
    // Centres the table on the printable width, using its total scaled width.
    layout.left = m.X0 + (m.W - layout.columnEdges.back()) / 2;
    layout.top = m.Y0 + doc.PrintScale(top);
    return layout;
}

void PrintGrid(PrintDocument &doc, const PrintGridTexts &grid, int top, int firstRow, int rowCount)
{
    const std::vector<int> rows = PrintedGridRows(grid, firstRow, rowCount);
    // A grid without columns draws nothing, not even its rules.
    if (rows.empty() || grid.columnWidths.empty()) {
        return;
    }
    const PrintGridLayout g = LayOutPrintGrid(doc, grid, top, int(rows.size()));
    const int right = g.left + g.columnEdges.back();
    const int bottom = g.top + g.rowEdges.back();
    for (const int x : g.columnEdges) {
        doc.AddLine(g.left + x, g.top, g.left + x, bottom);
    }
    for (const int y : g.rowEdges) {
        doc.AddLine(g.left, g.top + y, right, g.top + y);
    }
    const PrintFont font = doc.Font(FontRole::Table);
    const int dx = doc.PrintScale(2);
    const int dy = doc.PrintScale(4);
    const int columns = int(grid.columnWidths.size());
    for (std::size_t j = 0; j < rows.size(); ++j) {
        // rows[j] maps the j-th ruled row to its row in the grid, so body rows after a skipped
        // range land directly under the header.
        const std::vector<std::string> &cells = grid.cells[std::size_t(rows[j])];
        // Cells beyond the column count are skipped, and so are cells missing from a short row.
        for (int c = 0; c < columns && c < int(cells.size()); ++c) {
            doc.AddText({font, cells[std::size_t(c)], g.left + g.columnEdges[std::size_t(c)] + dx,
                         g.top + g.rowEdges[j] + dy, 0, 0, HAlign::Left, VAlign::Top});
        }
    }
}

} // namespace ziru
