// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_document.h"
#include "print/print_grid.h"
#include "print/table_printout.h"
#include "print_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace ziru;
using namespace ziru::test;

namespace {

// Row 0 holds "H<column>" and every later row "r<row>c<column>", so every text in a table is
// unique and points to its cell.
PrintGridTexts Table(std::vector<int> widths, int rows)
{
    PrintGridTexts grid;
    grid.columnWidths = std::move(widths);
    for (int r = 0; r < rows; ++r) {
        std::vector<std::string> cells;
        for (std::size_t c = 0; c < grid.columnWidths.size(); ++c) {
            cells.push_back(r == 0 ? "H" + std::to_string(c)
                                   : "r" + std::to_string(r) + "c" + std::to_string(c));
        }
        grid.cells.push_back(std::move(cells));
    }
    return grid;
}

// Metrics are set, so sizes are scaled for the default denominator until a test sets another.
PrintDocument LandscapeA4()
{
    PrintDocument doc(Orientation::Landscape, kA4Landscape, {"Caption", "01-02-2026", true});
    doc.SetPageMetrics();
    return doc;
}

} // namespace

TEST(PrintGrid, EdgesCentringAndTextOffsets)
{
    PrintDocument doc = LandscapeA4(); // W 6524, X0 280, Y0 198
    doc.SetScaleDenominator(1010);
    const PrintGridTexts grid = Table({35, 200, 50}, 4);
    // Lays out the grid 56 units below Y0 with the table's four rows, without drawing it.
    const PrintGridLayout g = LayOutPrintGrid(doc, grid, 56, 4);
    auto scale = [](int v) { return v * 6524 / 1010; };
    // Each column adds its width plus 1 before scaling: 35 + 1 = 36, 36 + 200 + 1 = 237, 237 + 50
    // + 1 = 288; edges are scaled from these sums, not added after scaling.
    EXPECT_EQ(g.columnEdges, (std::vector<int>{0, scale(36), scale(237), scale(288)}));
    EXPECT_EQ(g.rowEdges, (std::vector<int>{0, scale(19), scale(38), scale(57), scale(76)}));
    // The grid is centred across the width: scale(288) = 1860, so left = 280 + (6524 - 1860) / 2 =
    // 2612.
    EXPECT_EQ(g.left, 280 + (6524 - scale(288)) / 2);
    // scale(56) = 361, so the grid starts at y 559.
    EXPECT_EQ(g.top, 198 + scale(56));

    PrintGrid(doc, grid, 56, 1, 4);
    const PrintedPage &page = doc.pages().back();
    const std::vector<LineItem> lines = ItemsOf<LineItem>(page);
    // Lines come vertical first, left to right, then horizontal, top to bottom; the checks below
    // rely on that order.
    ASSERT_EQ(lines.size(), 4u + 5u); // every column edge and every row edge
    const int right = g.left + scale(288), bottom = g.top + scale(76);
    for (std::size_t i = 0; i < 4; ++i) {
        const int x = g.left + g.columnEdges[i];
        EXPECT_EQ((std::vector<int>{lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2}),
                  (std::vector<int>{x, g.top, x, bottom}));
    }
    for (std::size_t j = 0; j < 5; ++j) {
        const LineItem &l = lines[4 + j];
        const int y = g.top + g.rowEdges[j];
        EXPECT_EQ((std::vector<int>{l.x1, l.y1, l.x2, l.y2}),
                  (std::vector<int>{g.left, y, right, y}));
    }
    const TextItem cell = FindText(page, "r2c1");
    // Cell texts sit scale(2) right of the column edge and scale(4) below the row edge.
    EXPECT_EQ(cell.x, g.left + scale(36) + scale(2));
    EXPECT_EQ(cell.y, g.top + scale(38) + scale(4));
    EXPECT_EQ(cell.font.role, FontRole::Table);
    EXPECT_EQ(cell.font.height, scale(-10));
    EXPECT_EQ(FindText(page, "H0").y, g.top + scale(4));
}

TEST(PrintGrid, RowRangeUnderTheHeaderRow)
{
    struct Row
    {
        const char *name;
        // The third value works as an exclusive end row, capped at the table's end: 10 rows, 4 and
        // 7 print rows 4 to 6 under the header.
        int rows, firstRow, rowCount;
        std::vector<int> printed;
    };
    const Row rows[] = {
        {"all rows", 5, 1, 5, {0, 1, 2, 3, 4}},
        {"a slice goes straight under the header", 10, 4, 7, {0, 4, 5, 6}},
        {"a count beyond the table stops at its end", 4, 2, 99, {0, 2, 3}},
        {"row 0 as first row is not printed twice", 3, 0, 3, {0, 1, 2}},
        {"nothing below the header", 3, 3, 3, {0}},
        {"at most 299 rows, header included", 400, 1, 400, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<int> printed =
            PrintedGridRows(Table({30, 40}, row.rows), row.firstRow, row.rowCount);
        if (row.printed.empty()) {
            // 400 rows are cut to kMaxPrintGridRows printed rows, the header included, so the last
            // printed row is one below that cap.
            EXPECT_EQ(printed.size(), std::size_t(kMaxPrintGridRows));
            EXPECT_EQ(printed.back(), kMaxPrintGridRows - 1);
        } else {
            EXPECT_EQ(printed, row.printed);
        }
    }
    // An empty description prints no rows, not even a header.
    EXPECT_TRUE(PrintedGridRows(PrintGridTexts{}, 1, 5).empty());
}

TEST(PrintGrid, RaggedAndEmptyDescriptionsPrintWhatTheyHold)
{
    PrintDocument doc = LandscapeA4();
    PrintGridTexts ragged = Table({20, 20, 20}, 3);
    ragged.cells[1].resize(1);                    // a short row
    ragged.cells[2].push_back("beyond the grid"); // more cells than columns
    ragged.columnWidths[1] = -40;                 // a negative width counts as 0
    PrintGrid(doc, ragged, 10, 1, 3);
    const std::vector<std::string> texts = TextsOf(doc.pages().back());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "beyond the grid"), 0);
    // Row 0 gives 3 texts, the short row 1, and the long row 3 because the cell beyond the columns
    // is dropped.
    EXPECT_EQ(texts.size(), 3u + 1u + 3u);

    PrintDocument empty = LandscapeA4();
    PrintGrid(empty, PrintGridTexts{}, 10, 1, 3);
    PrintGrid(empty, PrintGridTexts{{}, {{"x"}}}, 10, 1, 3);
    // A grid with no columns draws nothing, whether or not it has cells.
    EXPECT_TRUE(empty.pages().back().items.empty());
}

TEST(TablePrintout, HeaderTitleAndGridOnOnePage)
{
    PrintDocument doc = LandscapeA4();
    // The grid is scaled with 1010 and placed 56 units down, while the header and footer keep
    // their 800 layout.
    PrintTablePage(doc, "Timer Parameters", Table({35, 200, 50, 39}, 33), 1010, 56);
    ASSERT_EQ(doc.pages().size(), 1u);
    const PrintedPage &page = doc.pages().front();
    EXPECT_EQ(FindText(page, "1. Page").font.height, -81); // header laid out for 800
    EXPECT_EQ(FindText(page, "Timer Parameters").font.role, FontRole::Title);
    EXPECT_EQ(FindText(page, "r32c3").font.height, -10 * 6524 / 1010);
    const int top = 198 + 56 * 6524 / 1010;
    EXPECT_EQ(FindText(page, "H0").y, top + 4 * 6524 / 1010);
    // One page was printed, so the next page number is 2.
    EXPECT_EQ(doc.pageNumber(), 2);
}

TEST(TablePrintout, ALongTableGoesOnOnTheNextPageWithItsHeaderRow)
{
    // 48 auxiliary rows at 720/55 fit an A4 portrait page but not a Letter one.
    const PrintGridTexts grid = Table({35, 60, 110, 25, 281}, 49);
    // The paper is given as a raw size rather than a named constant.
    PrintDocument a4(Orientation::Portrait, {4961, 7016}, {"Caption", "01-02-2026", true});
    a4.SetPageMetrics();
    PrintTablePage(a4, "Auxiliary Relay Settings", grid, 720, 55);
    EXPECT_EQ(a4.pages().size(), 1u);

    PrintDocument letter(Orientation::Portrait, kLetterPortrait, {"Caption", "01-02-2026", true});
    letter.SetPageMetrics();
    // The number of body rows a Letter page holds below the grid's top and above the footer; it
    // must be under 48 to force a second page.
    const int perPage = TableRowsPerPage(letter, 720, 55);
    ASSERT_LT(perPage, 48);
    PrintTablePage(letter, "Auxiliary Relay Settings", grid, 720, 55);
    ASSERT_EQ(letter.pages().size(), 2u);
    std::multiset<std::string> bodyCells;
    for (std::size_t p = 0; p < 2; ++p) {
        const PrintedPage &page = letter.pages()[p];
        SCOPED_TRACE(p);
        EXPECT_EQ(FindText(page, "H4").utf8, "H4");
        EXPECT_EQ(FindText(page, "Auxiliary Relay Settings").font.role, FontRole::Title);
        EXPECT_EQ(FindText(page, std::to_string(p + 1) + ". Page").utf8,
                  std::to_string(p + 1) + ". Page");
        // On Letter the footer starts at Y0 + H minus its box of 71 + 14: 264 + 6138 - 85 = 6317,
        // and no grid line may go below it.
        const int footerTop = 264 + 6138 - (71 + 14);
        for (const LineItem &line : ItemsOf<LineItem>(page)) {
            EXPECT_LE(std::max(line.y1, line.y2), footerTop);
        }
        for (const std::string &text : TextsOf(page)) {
            if (text.starts_with("r")) {
                bodyCells.insert(text);
            }
        }
    }
    // The first page ends with body row perPage, so the second page goes on from the next row.
    EXPECT_EQ(FindText(letter.pages()[0], "r" + std::to_string(perPage) + "c0").utf8,
              "r" + std::to_string(perPage) + "c0");
    // 48 rows of 5 cells each, printed once: the multiset counts 240 texts and the set shows none
    // of them is repeated.
    EXPECT_EQ(bodyCells.size(), 48u * 5u); // every row once
    EXPECT_EQ(std::set<std::string>(bodyCells.begin(), bodyCells.end()).size(), 48u * 5u);
}
