// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A table of a parameter editor as it prints: the editor hands over its grid (column
// widths in the screen pixels the editor's grid uses, and every cell's text) and the
// print framework draws it, ruled, under the page header and the table's title.
//
// Geometry, in printer pixels, with PrintScale of the document's current denominator:
//   column edges  x(0) = 0, x(i + 1) = PrintScale(sum over columns 0..i of (width + 1))
//   row edges     y(j) = PrintScale(19 x j): every printed row is 19 screen pixels high
//   left edge     X0 + (W - x(last)) div 2, so the table is centred on the page
//   top edge      Y0 + PrintScale(top)
// The header row (row 0) prints first and the rows firstRow .. rowCount - 1 directly
// below it. A line runs along every column edge and every row edge; a cell's text (table
// font) starts PrintScale(2) right of and PrintScale(4) below the cell's top left corner.
// At most kMaxPrintGridRows rows (the header included) print at once.
namespace ziru {

class PrintDocument;

struct PrintGridTexts
{
    std::vector<int> columnWidths;               // screen pixels, as the editor's grid
    std::vector<std::vector<std::string>> cells; // [row][column], row 0 = header row, UTF-8
};

constexpr int kPrintRowHeight = 19;
constexpr int kMaxPrintGridRows = 299;

// Where a printed grid goes: the table's corner and its edges relative to it.
struct PrintGridLayout
{
    int left = 0;
    int top = 0;
    std::vector<int> columnEdges; // column count + 1 entries, from 0
    std::vector<int> rowEdges;    // printed rows + 1 entries, from 0
};

// The rows that print for firstRow .. rowCount - 1 under the header: the header row
// and the body rows that exist in `grid`, at most kMaxPrintGridRows in all.
std::vector<int> PrintedGridRows(const PrintGridTexts &grid, int firstRow, int rowCount);

PrintGridLayout LayOutPrintGrid(const PrintDocument &doc, const PrintGridTexts &grid, int top,
                                int printedRows);

void PrintGrid(PrintDocument &doc, const PrintGridTexts &grid, int top, int firstRow,
               int rowCount);

} // namespace ziru
