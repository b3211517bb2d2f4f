// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// A place in the open project that a window can show: a cell of the ladder grid, a row of a
// table window, a page of a run-time screen, an item of a menu level or the project's
// settings. The cross-reference and the program compare hand it to their windows, which
// select the cell or open the editor there.
namespace ziru {

struct ProjectPlace
{
    enum class Kind {
        None,
        LadderCell, // `line` 1..256, `column` a grid column (contacts 1, 3 .. 9, links 2 .. 10,
                    // coil 11, comment 12)
        TableRow,   // `table` a `ziru show` table name, `row` 1..
        Screen,     // `row` the screen 0..32, `item` the page 1..4
        Menu,       // `row` the level 1..3, `item` 1..32, or 0 for the level's password
        Settings,   // the project's settings (language, port, speed, symbols, clock)
    };
    Kind kind = Kind::None;
    int line = 0;
    int column = 0;
    std::string_view table;
    int row = 0;
    int item = 0;

    static ProjectPlace Cell(int line, int gridColumn)
    {
        return {Kind::LadderCell, line, gridColumn, {}, 0, 0};
    }
    static ProjectPlace Row(std::string_view table, int row)
    {
        return {Kind::TableRow, 0, 0, table, row, 0};
    }
    static ProjectPlace ScreenPage(int screen, int page)
    {
        return {Kind::Screen, 0, 0, {}, screen, page};
    }
    static ProjectPlace MenuItem(int level, int item)
    {
        return {Kind::Menu, 0, 0, {}, level, item};
    }
    static ProjectPlace ProjectSettings() { return {Kind::Settings, 0, 0, {}, 0, 0}; }
};

} // namespace ziru
