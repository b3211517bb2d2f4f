// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/grid_layout.h"

#include "messages/bilingual_text.h"
#include "model/ladder_declarations.h"

#include <algorithm>
#include <array>

namespace ziru {

namespace {

// Indexed by grid column, so the order must match ColumnRoleOf: 0 numbers, odd 1..9 contacts, even
// 2..10 links, then coil and comment.
constexpr std::array<BilingualText, kGridColumnCount> kHeaders{{
    {"No", "No"},
    {"Contact1", "Kontak1"},
    {"Link1", "Link1"},
    {"Contact2", "Kontak2"},
    {"Link2", "Link2"},
    {"Contact3", "Kontak3"},
    {"Link3", "Link3"},
    {"Contact4", "Kontak4"},
    {"Link4", "Link4"},
    {"Contact5", "Kontak5"},
    {"Link5", "Link5"},
    {"Coil", "Çıkış"},
    {"Comment", "Notlar"},
}};

} // namespace

ColumnRole ColumnRoleOf(int gridColumn)
{
    if (gridColumn == 0) {
        return ColumnRole::Number;
    }
    if (gridColumn >= 1 && gridColumn <= 10) {
        // Column 1 is Contact1, 2 Link1, 9 Contact5 and 10 Link5.
        return gridColumn % 2 == 1 ? ColumnRole::Contact : ColumnRole::Link;
    }
    if (gridColumn == kCoilGridColumn) {
        return ColumnRole::Coil;
    }
    if (gridColumn == kCommentGridColumn) {
        return ColumnRole::Comment;
    }
    return ColumnRole::Outside;
}

bool IsContactColumn(int gridColumn)
{
    return ColumnRoleOf(gridColumn) == ColumnRole::Contact;
}
bool IsLinkColumn(int gridColumn)
{
    return ColumnRoleOf(gridColumn) == ColumnRole::Link;
}
bool IsCoilColumn(int gridColumn)
{
    return ColumnRoleOf(gridColumn) == ColumnRole::Coil;
}
bool IsCommentColumn(int gridColumn)
{
    return ColumnRoleOf(gridColumn) == ColumnRole::Comment;
}

int ContactColumnOf(int gridColumn)
{
    // Grid columns 1, 3, 5, 7, 9 give contact columns 1..5; for example (7 + 1) / 2 = 4. Any other
    // column gives 0.
    return IsContactColumn(gridColumn) ? (gridColumn + 1) / 2 : 0;
}

int LinkColumnOf(int gridColumn)
{
    // Grid columns 2..10 give link columns 1..5; for example 6 / 2 = 3. Any other column gives 0.
    return IsLinkColumn(gridColumn) ? gridColumn / 2 : 0;
}

int GridColumnOfContact(int contactColumn)
{
    // The inverse of ContactColumnOf, without a range check: contact 4 gives grid column 7.
    return 2 * contactColumn - 1;
}

int GridColumnOfLink(int linkColumn)
{
    return 2 * linkColumn;
}

bool IsLadderCell(GridCell cell)
{
    // Takes in the coil and comment columns as well as contacts and links; row 0 and column 0 are
    // excluded.
    return cell.row >= 1 && cell.row <= kLadderLines && cell.column >= 1 &&
           cell.column <= kCommentGridColumn;
}

std::string_view HeaderText(int gridColumn, bool english)
{
    // An out-of-range column gives an empty view instead of indexing past the table.
    if (gridColumn < 0 || gridColumn >= kGridColumnCount) {
        return {};
    }
    return kHeaders[std::size_t(gridColumn)].in(english);
}

int NominalColumnWidth(int gridColumn)
{
    switch (ColumnRoleOf(gridColumn)) {
    case ColumnRole::Number:
    case ColumnRole::Link:
        return 30;
    case ColumnRole::Contact:
    case ColumnRole::Coil:
        return 100;
    case ColumnRole::Comment:
        return kCommentColumnNominal;
    case ColumnRole::Outside:
        break;
    }
    return 0;
}

int GridColumnWidth(int gridColumn, int gridWidth)
{
    if (IsCommentColumn(gridColumn)) {
        // The comment column takes whatever width the fixed columns leave, less 22, and never goes
        // below 0.
        return std::max(0, gridWidth - kFixedColumnsWidth - 22);
    }
    return NominalColumnWidth(gridColumn);
}

int LaidOutColumnWidth(int gridColumn, int commentWidth)
{
    // Takes the comment width already laid out, so positions and hit-testing agree with the drawn
    // grid.
    return IsCommentColumn(gridColumn) ? commentWidth : NominalColumnWidth(gridColumn);
}

int GridColumnLeft(int gridColumn, int commentWidth)
{
    int x = 0;
    // Sums the widths to the left; a column past the grid gives the width of all columns.
    for (int c = 0; c < gridColumn && c < kGridColumnCount; ++c) {
        x += LaidOutColumnWidth(c, commentWidth);
    }
    return x;
}

GridCell GridCellAt(int x, int y, int topRow, int commentWidth)
{
    if (x < 0 || y < 0) {
        return {-1, -1};
    }
    int column = -1;
    // Walks the right edges from left to right. With the number column 30 wide, x = 29 is column 0
    // and x = 30 is column 1; x past the last edge gives no column.
    for (int c = 0, right = 0; c < kGridColumnCount; ++c) {
        right += LaidOutColumnWidth(c, commentWidth);
        if (x < right) {
            column = c;
            break;
        }
    }
    if (column < 0) {
        return {-1, -1};
    }
    // The header row does not scroll, so it is row 0 whatever topRow is.
    if (y < kHeaderRowHeight) {
        return {0, column};
    }
    const int row = topRow + (y - kHeaderRowHeight) / kLineRowHeight;
    return row < kGridRowCount ? GridCell{row, column} : GridCell{-1, -1};
}

int GridWidthFor(int workAreaWidth)
{
    return std::max(0, workAreaWidth - 20);
}

int GridHeightFor(int workAreaHeight, bool firstFit)
{
    // A first fit leaves 2 more pixels below the grid than later fits; the result never goes below
    // 0.
    return std::max(0, workAreaHeight - kGridTop - (firstFit ? 50 : 48));
}

} // namespace ziru
