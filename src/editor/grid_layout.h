// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"

#include <string_view>

// The ladder grid's layout: 13 columns and 257 rows, row 0 and column 0 fixed.
//
//   grid column  0      line numbers              (ColumnRole::Number)
//                1,3,5,7,9   contact columns 1..5 (ColumnRole::Contact, (c + 1) / 2)
//                2,4,6,8,10  link columns 1..5    (ColumnRole::Link, c / 2)
//                11     the coil                  (ColumnRole::Coil)
//                12     the line comment          (ColumnRole::Comment)
//   grid row     0      header texts; 1..256 ladder line n
//
// Every test of what a column is goes through ColumnRoleOf / Is*Column. Mapping
// functions return 0 for a column of another role. HeaderText gives the row 0 texts in
// both languages; the geometry constants size the grid and the comment editor.
namespace ziru {

constexpr int kGridColumnCount = 13;
constexpr int kGridRowCount = 257;
constexpr int kCoilGridColumn = 11;
constexpr int kCommentGridColumn = 12;

enum class ColumnRole { Number, Contact, Link, Coil, Comment, Outside };

ColumnRole ColumnRoleOf(int gridColumn);
bool IsContactColumn(int gridColumn);
bool IsLinkColumn(int gridColumn);
bool IsCoilColumn(int gridColumn);
bool IsCommentColumn(int gridColumn);

int ContactColumnOf(int gridColumn);        // 1..5, or 0
int LinkColumnOf(int gridColumn);           // 1..5, or 0
int GridColumnOfContact(int contactColumn); // 2k - 1
int GridColumnOfLink(int linkColumn);       // 2k

// Whether the cell is a ladder cell: row 1..256, column 1..12.
bool IsLadderCell(GridCell cell);

// Row 0 texts, UTF-8; empty outside 0..12.
std::string_view HeaderText(int gridColumn, bool english);

// Geometry in pixels.
constexpr int kHeaderRowHeight = 30;
constexpr int kLineRowHeight = 60;
constexpr int kFixedColumnsWidth = 780;    // columns 0..11
constexpr int kCommentColumnNominal = 186; // width the header text is centred in
constexpr int kGridLeft = 10;
constexpr int kGridTop = 28;

// Width of a column; the comment column takes what remains of `gridWidth`
// (gridWidth - 780 - 22, never below 0).
int GridColumnWidth(int gridColumn, int gridWidth);
// The nominal width (comment column 186), used to centre the header text.
int NominalColumnWidth(int gridColumn);
// Columns laid out left to right with the comment column `commentWidth` wide: the left
// edge of a column (columns past the last give the grid's right edge), the width of a
// column, and the cell under a point of the grid's viewport whose first line row is
// `topRow`. A point outside every column or below line 256 gives {-1, -1}; a point in
// the header row gives row 0.
int GridColumnLeft(int gridColumn, int commentWidth);
int LaidOutColumnWidth(int gridColumn, int commentWidth);
GridCell GridCellAt(int x, int y, int topRow, int commentWidth);

// Grid size from the screen's work area: the first fit uses a bottom margin of 50,
// the periodic refit 48.
int GridWidthFor(int workAreaWidth);
int GridHeightFor(int workAreaHeight, bool firstFit);

// The line comment editor sits over the comment cell, 2 pixels in from the left and
// 21 down from the top, as wide as the comment column, and takes at most 38 characters.
constexpr int kCommentEditorLeftOffset = 2;
constexpr int kCommentEditorTopOffset = 21;
constexpr int kLineCommentMaxChars = 38;

// The Find Contact / Find Coil commands open their menu 10 pixels up and left of the
// mouse position.
constexpr int kFindMenuOffset = 10;

} // namespace ziru
