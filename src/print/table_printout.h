// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/print_grid.h"

#include <string_view>

// The printout of a parameter editor's table: the page header, the table's title, then
// the whole grid laid out for `scale` screen pixels across the printable width, its top
// `offset` screen pixels below the top margin (each editor has its two numbers).
//
// A table that would run into the footer (a short paper such as Letter with a long
// table) goes on on further pages, each with the page header, the title and the header
// row again, so that no row is lost below the printable area.
namespace ziru {

class PrintDocument;

void PrintTablePage(PrintDocument &doc, std::string_view titleUtf8, const PrintGridTexts &grid,
                    int scale, int offset);

// How many body rows fit below the header row on one page: at least 1.
int TableRowsPerPage(const PrintDocument &doc, int scale, int offset);

} // namespace ziru
