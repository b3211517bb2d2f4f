// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <span>

class QTableWidget;

// The look the table windows and the designers give their grids: a compact, narrow face
// that keeps short values whole in narrow columns, and columns no narrower than their
// header in the window's language.
namespace ziru {

// A narrow 11 px face on the cells and both headers; a value a little too wide is cut,
// not replaced by an ellipsis.
void UseCompactGridFont(QTableWidget *grid);

// The header row's labels; column i is `widths[i]` wide, or as wide as its label when
// that is wider. What the columns grow by is taken from the widest column (a comment)
// where it has room, so the grid keeps its width.
void SetColumnHeaders(QTableWidget *grid, const QStringList &labels, std::span<const int> widths);

// The width of all columns with the grid's frame: what the grid needs to show every
// column without scrolling.
int ColumnsWidth(const QTableWidget *grid);

} // namespace ziru
