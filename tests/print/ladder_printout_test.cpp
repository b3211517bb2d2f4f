// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/operands.h"
#include "model/project.h"
#include "model/text_codec.h"
#include "print/ladder_printout.h"
#include "print/print_document.h"
#include "print_test_support.h"
#include "support/ladder_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace ziru;
using namespace ziru::test;

namespace {

// Each test gets a new project from MakeProject and edits its model before printing.
class LadderPrintout : public ::testing::Test
{
protected:
    std::unique_ptr<Project> project = MakeProject();
    ProjectModel &model = project->model;

    // SetPageMetrics must run before PrintLadderDiagram, because the ladder geometry is taken from
    // the page metrics.
    PrintDocument print(int start, int end, PageSize page = kA4Portrait)
    {
        PrintDocument doc(Orientation::Portrait, page, {"Caption", "01-02-2026", true});
        doc.SetPageMetrics();
        PrintLadderDiagram(doc, model, start, end);
        return doc;
    }

    // The line numbers a page prints, in order.
    static std::vector<int> LineNumbers(const PrintedPage &page)
    {
        std::vector<int> numbers;
        for (const TextItem &text : ItemsOf<TextItem>(page)) {
            // Line numbers are the only header-font texts centred vertically in their box, which
            // keeps the page title, the comment title and the footer out of the list.
            if (text.font.role == FontRole::Header && text.valign == VAlign::Middle) {
                numbers.push_back(std::stoi(text.utf8));
            }
        }
        return numbers;
    }

    // Matches the exact top-left corner, so a picture drawn at an offset within a cell is not
    // found here.
    static std::vector<PictureItem> PicturesAt(const PrintedPage &page, int x, int y)
    {
        std::vector<PictureItem> found;
        for (const PictureItem &p : ItemsOf<PictureItem>(page)) {
            if (p.x == x && p.y == y) {
                found.push_back(p);
            }
        }
        return found;
    }
};

} // namespace

TEST_F(LadderPrintout, GeometryOnA4AndLetter)
{
    struct Row
    {
        const char *name;
        PageSize page;
        int L, C, comment, h, firstTop, X0;
    };
    // Figures for each paper; X0 equals the page's left margin (198 on A4 portrait, 204 on
    // Letter).
    const Row rows[] = {
        {"A4", kA4Portrait, 143, 477, 888, 250, 605, 198},
        {"Letter", kLetterPortrait, 147, 490, 913, 236, 570, 204},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        PrintDocument doc(Orientation::Portrait, row.page, {});
        doc.SetPageMetrics();
        const LadderPrintGeometry g = LadderGeometryOf(doc);
        EXPECT_EQ(g.L, row.L);
        EXPECT_EQ(g.C, row.C);
        EXPECT_EQ(g.commentWidth, row.comment);
        EXPECT_EQ(g.lineHeight, row.h);
        EXPECT_EQ(g.firstLineTop, row.firstTop);
        for (int k = 1; k <= 5; ++k) {
            // Cell positions repeat every L + C: on A4, contactX[1] = 198 + 143 = 341 and
            // contactX[2] = 341 + 620 = 961, while linkX[1] = 198 + 620 = 818.
            EXPECT_EQ(g.contactX[k], row.X0 + row.L + (row.L + row.C) * (k - 1));
            EXPECT_EQ(g.linkX[k], row.X0 + (row.L + row.C) * k);
        }
        // On A4, coilX = 198 + 5 * 620 + 143 = 3441 and commentX = 3441 + 477 = 3918.
        EXPECT_EQ(g.coilX, row.X0 + 5 * (row.L + row.C) + row.L);
        EXPECT_EQ(g.commentX, g.coilX + row.C);
        // On A4, 2 * 477 / 100 + 1 = 10; the rail's right edge sits one pixel left of contactX[1].
        EXPECT_EQ(g.railWidth, 2 * row.C / 100 + 1);
        EXPECT_EQ(g.railX + g.railWidth - 1, row.X0 + row.L - 1);
        // The page holds 24 lines above the footer.
        EXPECT_LT(g.firstLineTop + 24 * g.lineHeight,
                  doc.metrics().Y0 + doc.metrics().H - doc.TextHeight(FontRole::Header));
    }
}

TEST_F(LadderPrintout, PagesOfTwentyFourLines)
{
    struct Row
    {
        const char *name;
        int start, end;
        std::vector<std::vector<int>> pages; // first and last line of each page
    };
    // Each row gives a requested range and the first and last line number expected on each page.
    const Row rows[] = {
        {"the whole ladder: ten pages of 24 and one of 16",
         1,
         256,
         {{1, 24},
          {25, 48},
          {49, 72},
          {73, 96},
          {97, 120},
          {121, 144},
          {145, 168},
          {169, 192},
          {193, 216},
          {217, 240},
          {241, 256}}},
        {"one line", 100, 100, {{100, 100}}},
        {"exactly one page", 10, 33, {{10, 33}}},
        {"one line over", 10, 34, {{10, 33}, {34, 34}}},
        {"out of range is taken into 1..256",
         -5,
         400,
         {{1, 24},
          {25, 48},
          {49, 72},
          {73, 96},
          {97, 120},
          {121, 144},
          {145, 168},
          {169, 192},
          {193, 216},
          {217, 240},
          {241, 256}}},
        {"an end before the start prints the start line", 50, 20, {{50, 50}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const PrintDocument doc = print(row.start, row.end);
        ASSERT_EQ(doc.pages().size(), row.pages.size());
        // LadderPageCount must agree with the pages PrintLadderDiagram really produces for the
        // same range.
        EXPECT_EQ(LadderPageCount(row.start, row.end), int(row.pages.size()));
        for (std::size_t p = 0; p < row.pages.size(); ++p) {
            const std::vector<int> numbers = LineNumbers(doc.pages()[p]);
            std::vector<int> expected;
            for (int n = row.pages[p][0]; n <= row.pages[p][1]; ++n) {
                expected.push_back(n);
            }
            EXPECT_EQ(numbers, expected) << "page " << p + 1;
            // Every page carries its own numbered footer in the header font.
            EXPECT_EQ(FindText(doc.pages()[p], std::to_string(p + 1) + ". Page").font.role,
                      FontRole::Header);
        }
        // pageNumber is already the number of the next page, one more than the number printed.
        EXPECT_EQ(doc.pageNumber(), int(row.pages.size()) + 1);
    }
}

TEST_F(LadderPrintout, LinePlacesPicturesTextsAndComments)
{
    AddLine(model, 2, {Cell(kDIn, 1), Cell(kDQ, 3, kNormallyClosed)}, Cell(kTmr, 4, 1));
    // The model holds code page 1254 bytes; the printout must turn them back into the UTF-8 the
    // test searches for.
    model.DiscreteOutputs[2].LadderComment.assign(Utf8ToCp1254("Pompa çıkışı"));
    model.DiscreteOutputs[2].LC = 1;
    model.Timers[3].LadderComment.assign("Delay");
    model.Timers[3].LC = 1;
    model.lineComment(2).assign(Utf8ToCp1254("Motor çalışır"));
    model.Language = 0;

    const PrintDocument doc = print(1, 24);
    const PrintedPage &page = doc.pages().front();
    const LadderPrintGeometry g = LadderGeometryOf(doc);
    // On A4 this is 605 + 250 = 855.
    const int top2 = g.firstLineTop + g.lineHeight; // line 2
    const int h = g.lineHeight;

    EXPECT_EQ(FindText(page, "Ladder Diagram").font.role, FontRole::Title);
    const TextItem title = FindText(page, "Comment");
    EXPECT_EQ(title.font.role, FontRole::Header);
    EXPECT_EQ(title.x, g.commentX);
    EXPECT_EQ(title.width, g.commentWidth);
    EXPECT_EQ(title.halign, HAlign::Centre);
    EXPECT_EQ(title.y + title.boxHeight, g.firstLineTop);

    const TextItem number = FindText(page, "2");
    // The line number starts at the left margin.
    EXPECT_EQ(number.x, 198);
    EXPECT_EQ(number.y, top2);
    EXPECT_EQ(number.boxHeight, h);
    EXPECT_EQ(number.valign, VAlign::Middle);

    auto picture = [&](int x, int y) {
        const std::vector<PictureItem> found = PicturesAt(page, x, y);
        return found.empty() ? PictureItem{} : found.front();
    };
    const PictureItem contact2 = picture(g.contactX[2], top2);
    EXPECT_EQ(contact2.list, PictureList::LadderNC);
    EXPECT_EQ(contact2.index, 0);
    EXPECT_EQ(contact2.width, g.C);
    EXPECT_EQ(contact2.height, h);
    const TextItem dq3 = FindText(page, "DQ3");
    // Texts are inset by C / 100 from the cell's left edge, 4 on A4.
    EXPECT_EQ(dq3.x, g.contactX[2] + g.C / 100);
    EXPECT_EQ(dq3.y, top2);
    EXPECT_EQ(dq3.font.role, FontRole::Table);
    const TextItem pump = FindText(page, "Pompa çıkışı");
    EXPECT_EQ(pump.x, g.contactX[2] + g.C / 100);
    // The ladder comment sits under the operand name, 45/60 of the line down: 187 on A4.
    EXPECT_EQ(pump.y, top2 + 45 * h / 60);

    const PictureItem wire = picture(g.contactX[3], top2);
    EXPECT_EQ(wire.list, PictureList::ContactLink);
    const PictureItem link = picture(g.linkX[1], top2);
    EXPECT_EQ(link.list, PictureList::Link);
    EXPECT_EQ(link.index, 1);
    EXPECT_EQ(link.width, g.L);

    const std::vector<PictureItem> coil = PicturesAt(page, g.coilX, top2);
    ASSERT_EQ(coil.size(), 1u);
    EXPECT_EQ(coil[0].list, PictureList::LadderCoil);
    EXPECT_EQ(coil[0].index, 5);
    // The timer symbol sits inside the coil cell, 65% of C across and 10/60 of the line down; on
    // A4 it measures 152 by 66.
    const PictureItem symbol = picture(g.coilX + 65 * g.C / 100, top2 + 10 * h / 60);
    EXPECT_EQ(symbol.list, PictureList::Timer);
    EXPECT_EQ(symbol.index, 1);
    EXPECT_EQ(symbol.width, 32 * g.C / 100);
    EXPECT_EQ(symbol.height, 16 * h / 60);
    EXPECT_EQ(FindText(page, "Tmr4").x, g.coilX + g.C / 100);
    EXPECT_EQ(FindText(page, "Delay").y, top2 + 45 * h / 60);

    const TextItem comment = FindText(page, "Motor çalışır");
    EXPECT_EQ(comment.x, g.commentX + g.C / 100);
    EXPECT_EQ(comment.y, top2);
    EXPECT_EQ(comment.boxHeight, h);
    EXPECT_EQ(comment.valign, VAlign::Middle);
    EXPECT_TRUE(comment.wrap);
    // The wrapped line comment fills the comment column up to its right edge.
    EXPECT_EQ(comment.x + comment.width, g.commentX + g.commentWidth);

    // Line 1 is empty: blank contact positions, no links, the no-coil frame.
    const int top1 = g.firstLineTop;
    EXPECT_EQ(picture(g.contactX[1], top1).list, PictureList::ContactEmpty);
    EXPECT_EQ(picture(g.contactX[1], top1).index, 1);
    EXPECT_EQ(picture(g.linkX[1], top1).index, 12);
    EXPECT_EQ(picture(g.coilX, top1).index, 6);

    const std::vector<RectItem> rail = ItemsOf<RectItem>(page);
    // Only one rectangle is drawn, the rail, and it runs the height of all 24 line positions even
    // though only one line holds cells.
    ASSERT_EQ(rail.size(), 1u);
    EXPECT_EQ(rail[0].x, g.railX);
    EXPECT_EQ(rail[0].width, g.railWidth);
    EXPECT_EQ(rail[0].y, g.firstLineTop);
    EXPECT_EQ(rail[0].height, 24 * h);
}

TEST_F(LadderPrintout, LadderCommentsOnlyWithLCAndTheLanguageOfTheProject)
{
    // DQ3 is both the contact and the coil, so an enabled comment is printed twice.
    AddLine(model, 1, {Cell(kDQ, 3)}, Cell(kDQ, 3));
    model.DiscreteOutputs[2].LadderComment.assign("Pump");
    // With LC at 0 the comment text is left out although it is set.
    model.DiscreteOutputs[2].LC = 0;
    model.Language = 1;
    PrintDocument doc = print(1, 1);
    std::vector<std::string> texts = TextsOf(doc.pages().front());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Pump"), 0);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "\"Ladder\" Diyagram"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Notlar"), 1);
    // Titles follow model.Language, but the footer follows the header texts given to the document,
    // which say English.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1. Page"), 1); // the job's language

    model.DiscreteOutputs[2].LC = 1;
    doc = print(1, 1);
    texts = TextsOf(doc.pages().front());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Pump"), 2); // under contact and coil
}

TEST_F(LadderPrintout, ElectricalSymbolsFollowTheDiagramMode)
{
    // A rising-edge contact, an inverter and a plain coil, each of which has an electrical picture
    // of its own.
    AddLine(model, 1, {Cell(kDIn, 1, kRisingEdge), Cell(kInverter, 0)}, Cell(kDQ, 1));
    // DiagramMode 1 picks the electrical picture lists instead of the ladder ones.
    model.DiagramMode = 1;
    const PrintDocument doc = print(1, 1);
    const LadderPrintGeometry g = LadderGeometryOf(doc);
    const PrintedPage &page = doc.pages().front();
    EXPECT_EQ(PicturesAt(page, g.contactX[1], g.firstLineTop).at(0).list,
              PictureList::ElectricalRisingEdge);
    EXPECT_EQ(PicturesAt(page, g.contactX[2], g.firstLineTop).at(0).list,
              PictureList::ElectricalInvert);
    EXPECT_EQ(PicturesAt(page, g.coilX, g.firstLineTop).at(0).list, PictureList::ElectricalCoil);
}

// A file that passed its checksum may hold any value in any cell: the printout draws
// what the grid draws and never names a picture outside its list.
TEST_F(LadderPrintout, OutOfRangeCellsPrintWithoutFault)
{
    for (int line = 1; line <= kLadderLines; ++line) {
        for (int c = 1; c <= kContactColumns; ++c) {
            // Operand types, numbers and options far outside any real range, some of them
            // negative.
            model.contact(c, line) = Cell(line * 37 - 4000, -line * 1000, line - 128);
            model.link(c, line) = line * 3 - 300;
        }
        // Coil numbers reach into the hundreds of millions, which tests that nothing indexes an
        // array by them.
        model.coil(line) = Cell(line % 30 - 3, line * 1000000, line % 9 - 2);
        // The stored length is at its largest and every character byte is filled, so the comment
        // reader must stay within the array.
        model.LineComments[line - 1].Length = 0xFF;
        std::fill(std::begin(model.LineComments[line - 1].Chars),
                  std::end(model.LineComments[line - 1].Chars), 0xFE);
    }
    model.DiagramMode = 77;
    model.Language = -3;
    const PrintDocument doc = print(-1000000, 1000000);
    ASSERT_EQ(doc.pages().size(), 11u);
    for (const PrintedPage &page : doc.pages()) {
        for (const PictureItem &p : ItemsOf<PictureItem>(page)) {
            EXPECT_GE(p.index, 0);
            // Whatever a cell holds, the chosen index must lie within its picture list.
            EXPECT_LT(p.index, PictureListInfoOf(p.list).count);
        }
    }
}
