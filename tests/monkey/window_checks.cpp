// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_checks.h"

#include "lcd/menu_design.h"
#include "lcd/screen_design.h"
#include "model/ladder_declarations.h"
#include "params/param_table.h"
#include "ui/designers/menu_designer_form.h"
#include "ui/designers/run_time_screen_form.h"
#include "ui/tables/param_table_form.h"

#include <QHeaderView>
#include <QTableWidget>

namespace ziru::monkey {

namespace {

// "(no cell)" stands for a missing grid item. It matches only if the model's text is exactly that.
QString ItemText(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item != nullptr ? item->text() : QStringLiteral("(no cell)");
}

std::string Mismatch(const std::string &where, const QString &shown, const std::string &model)
{
    return "the window shows \"" + shown.toStdString() + "\" in " + where + ", the model \"" +
           model + "\"";
}

// The grid has no column for the table's column 0, so table cell (row, column), both counted from
// 1, is grid item (row - 1, column - 1).
std::string CheckTableForm(const TParamTableForm &form, const ProjectModel &model)
{
    const ParamTable &table = form.table();
    const QTableWidget *grid = form.grid();
    const TableTexts texts = FillTable(table, model, model.english());
    const std::string name(table.name());
    // Sizes are compared first, so the cell loop never reads past the grid. A grid with one column
    // fewer than the table is the expected shape.
    if (grid->rowCount() != table.rowCount() || grid->columnCount() + 1 != table.columnCount()) {
        return "the " + name + " window's grid has " + std::to_string(grid->rowCount()) +
               " rows and " + std::to_string(grid->columnCount()) + " columns";
    }
    // Only the first mismatch is reported, scanning row by row from the top left.
    for (int row = 1; row <= table.rowCount(); ++row) {
        for (int column = 1; column < table.columnCount(); ++column) {
            const std::string &text = texts.cells[std::size_t(row)][std::size_t(column)].text;
            const QString shown = ItemText(grid, row - 1, column - 1);
            if (shown.toStdString() != text) {
                return Mismatch(name + " row " + table.rowName(row) + " column " +
                                    table.header(column, true),
                                shown, text);
            }
        }
    }
    return {};
}

// The first of `columns` cells in row `row` of a designer's grid that does not show what
// `cell(column)` gives; `where` names the row in the message.
template <class Cell>
std::string CheckDesignerRow(const QTableWidget *grid, int row, int columns, Cell cell,
                             const std::string &where)
{
    // Grid columns and `cell` columns are both counted from 0 here, with no shift, unlike table
    // windows.
    for (int column = 0; column < columns; ++column) {
        const std::string text = cell(column).text;
        const QString shown = ItemText(grid, row, column);
        if (shown.toStdString() != text) {
            return Mismatch(where + " column " + std::to_string(column), shown, text);
        }
    }
    return {};
}

std::string CheckScreens(const TRunTimeScreenForm &form, const ProjectModel &model)
{
    // Only the screen selected in the form is checked. Page p is compared with grid row p - 1.
    const int screen = form.selectedScreen();
    for (int page = 1; page <= kPagesPerScreen; ++page) {
        const std::string fault = CheckDesignerRow(
            form.grid(), page - 1, kScreenColumnCount,
            [&](int column) { return ScreenCell(model, screen, page, column, model.english()); },
            "screen " + std::to_string(screen) + " page " + std::to_string(page));
        if (!fault.empty()) {
            return fault;
        }
    }
    return {};
}

std::string CheckMenus(const TV21MenuDesignerForm &form, const ProjectModel &model)
{
    // Only the selected level is checked: first the password grid's row 0, then each item row.
    // Checking stops at the first fault.
    const int level = form.selectedLevel();
    const bool en = model.english();
    std::string fault = CheckDesignerRow(
        form.passwordGrid(), 0, kPasswordColumnCount,
        [&](int column) { return PasswordCell(model, level, column, en); },
        "the password of level " + std::to_string(level));
    // The `fault.empty()` condition ends the loop at the first item that differs.
    for (int item = 1; item <= kMenuItemsPerLevel && fault.empty(); ++item) {
        fault = CheckDesignerRow(
            form.itemGrid(), item - 1, kMenuColumnCount,
            [&](int column) { return MenuCell(model, level, item, column, en); },
            "menu level " + std::to_string(level) + " item " + std::to_string(item));
    }
    return fault;
}

} // namespace

std::string CheckWindowCells(QWidget *window, const ProjectModel &model)
{
    // Windows are matched by their dynamic type. Any other window, including a diagram or a
    // dialog, counts as agreeing and gives an empty string.
    if (const auto *form = dynamic_cast<const TParamTableForm *>(window)) {
        return CheckTableForm(*form, model);
    }
    if (const auto *form = dynamic_cast<const TRunTimeScreenForm *>(window)) {
        return CheckScreens(*form, model);
    }
    if (const auto *form = dynamic_cast<const TV21MenuDesignerForm *>(window)) {
        return CheckMenus(*form, model);
    }
    return {};
}

} // namespace ziru::monkey
