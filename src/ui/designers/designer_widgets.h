// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lcd/lcd_preview.h"
#include "params/param_table.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QWidget;

// Pieces the screen and menu designer windows share: their grids, in-place lists and
// editors, and the line under the LCD preview that lists what the relay shows otherwise.
namespace ziru {

QString FromUtf8(std::string_view text);
// A line editor's text as the model stores it.
std::string ToCp1254(const QString &text);
// The LCD line editors' degree sign rule, applied as the user types: each degree sign key
// in `editor` becomes the degree sign at once, the cursor staying where it was.
void TypeDegreeSigns(QLineEdit *editor);

// A grid of fixed rows with the columns' widths, the header row filled per language.
QTableWidget *MakeDesignerGrid(QWidget *parent, const char *name, int rows,
                               const std::vector<TableColumn> &columns);
void SetDesignerHeaders(QTableWidget *grid, const std::vector<TableColumn> &columns, bool english);
void SetDesignerCell(QTableWidget *grid, int row, int column, const TableCell &cell);

// Calls `left` whenever `widget` loses the focus, before the widget's own handling of it
// (a line editor emits editingFinished after), unless a popup of its own (its context
// menu) takes it.
void OnFocusLeft(QWidget *widget, std::function<void()> left);

// An in-place editor over the grid's viewport.
QLineEdit *MakeInPlaceEditor(QTableWidget *grid, const char *name, int maxLength);
// Opens `list` with `items` at the cell, `selected` current; `width` 0: the cell's width.
void OpenListAt(QListWidget *list, QTableWidget *grid, int row, int column,
                const std::vector<std::string> &items, int selected, int width);
void PlaceOverCell(QWidget *control, QTableWidget *grid, int row, int column, int width);

// The column numbers 1..16 over the preview's cells (`LabelR1`..`LabelR16`) and the row
// numbers 1, 2 left of them (`LabelC1`, `LabelC2`), placed after the preview moved.
void PlaceLcdRuler(QWidget *parent, const class LcdDisplayGrid *preview);

// "The relay shows: Ö as ö (row 1, column 3), € as a blank (row 2, column 5)"; empty when
// nothing is lost.
QString LossesText(const LcdPreview &preview, bool english);

} // namespace ziru
