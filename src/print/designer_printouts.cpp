// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/designer_printouts.h"

#include "messages/message_table.h"
#include "params/menu_design.h"
#include "params/screen_design.h"
#include "print/print_document.h"
#include "print/table_printout.h"

namespace ziru {

namespace {

// Width of the Screen column added before the grid's own columns.
constexpr int kScreenColumnWidth = 45;
constexpr int kPrintOffset = 56;

std::vector<std::string> Headers(const std::vector<TableColumn> &columns, bool english)
{
    std::vector<std::string> headers;
    for (const TableColumn &column : columns) {
        headers.emplace_back(column.header.in(english));
    }
    return headers;
}

// The grid's full width, one extra pixel per column plus 20, used as the page scale; widths {45,
// 100} give 46 + 101 + 20 = 167.
int ScaleFor(const std::vector<int> &widths)
{
    int total = 0;
    for (int width : widths) {
        total += width + 1;
    }
    return total + 20;
}

} // namespace

void PrintRunTimeScreens(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    const bool english = model.english();
    PrintGridTexts grid;
    // The Screen column goes first in widths, header and rows alike, so all three stay aligned.
    grid.columnWidths.push_back(kScreenColumnWidth);
    for (const TableColumn &column : ScreenGridColumns()) {
        grid.columnWidths.push_back(column.width);
    }
    std::vector<std::string> header = Headers(ScreenGridColumns(), english);
    header.insert(header.begin(), english ? "Screen" : "Ekran");
    grid.cells.push_back(std::move(header));
    for (int screen = 0; screen < kScreenCount; ++screen) {
        for (int page = 1; page <= kPagesPerScreen; ++page) {
            std::vector<std::string> row;
            // The screen's name appears only on its first page row; its other pages leave that
            // cell blank.
            row.push_back(page > 1      ? std::string()
                          : screen == 0 ? std::string("Scr0")
                                        : "Scr" + std::to_string(screen));
            for (int column = 0; column < kScreenColumnCount; ++column) {
                // Screens and columns count from 0, pages from 1, as ScreenCell takes them.
                row.push_back(ScreenCell(model, screen, page, column, english).text);
            }
            grid.cells.push_back(std::move(row));
        }
    }
    // All screens go through one PrintTablePage call.
    PrintTablePage(doc, MessageText(MessageId::kRunTimeScreens, english), grid,
                   ScaleFor(grid.columnWidths), kPrintOffset);
}

void PrintMenuDesign(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    const bool english = model.english();
    // Each level gets its own page; the new page is opened just before printing, once the grid is
    // built.
    for (int level = 1; level <= kMenuLevels; ++level) {
        PrintGridTexts grid;
        for (const TableColumn &column : MenuGridColumns()) {
            grid.columnWidths.push_back(column.width);
        }
        // The comment column is cut so that the portrait page keeps a readable scale.
        grid.columnWidths.back() = 150;
        grid.cells.push_back(Headers(MenuGridColumns(), english));
        std::vector<std::string> password;
        // The first cell joins the label with the password's active state.
        password.push_back(std::string(english ? "Password" : "Şifre") + ": " +
                           PasswordCell(model, level, kPasswordActive, english).text);
        for (int column = kPasswordLine1; column < kPasswordColumnCount; ++column) {
            password.push_back(PasswordCell(model, level, column, english).text);
        }
        // Resized to the menu grid's column count so the assignments below, indexed by menu
        // column, stay in range; any extra cells are blank.
        password.resize(grid.columnWidths.size());
        // The password row shows its Password under Parameter and its Row and Col.
        // under theirs.
        password[kMenuParameter] = password[kPasswordText];
        // The parameter number has no counterpart in the password row.
        password[kMenuParamNo].clear();
        password[kMenuRow] = PasswordCell(model, level, kPasswordRow, english).text;
        password[kMenuColumn] = PasswordCell(model, level, kPasswordColumn, english).text;
        grid.cells.push_back(std::move(password));
        for (int item = 1; item <= kMenuItemsPerLevel; ++item) {
            std::vector<std::string> row;
            for (int column = 0; column < kMenuColumnCount; ++column) {
                row.push_back(MenuCell(model, level, item, column, english).text);
            }
            grid.cells.push_back(std::move(row));
        }
        // The first level prints on the page the document is already on.
        if (level > 1) {
            doc.NewPage();
        }
        const std::string title = std::string(MessageText(MessageId::kMenuDesign, english)) +
                                  " - " + std::string(MenuLevelName(level).in(english));
        PrintTablePage(doc, title, grid, ScaleFor(grid.columnWidths), kPrintOffset);
    }
}

} // namespace ziru
