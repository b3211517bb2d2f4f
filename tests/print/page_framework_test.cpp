// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_document.h"
#include "print_test_support.h"

#include <gtest/gtest.h>

using namespace ziru;
using namespace ziru::test;

namespace {

// Figures worked out by hand from the page sizes of a 600 dpi device.
struct PageRow
{
    const char *name;
    Orientation orientation;
    PageSize page;
    // Compared as W, H, X0, Y0, D: PrintScale(800) must equal W, so the second figure is the
    // height.
    PageMetrics metrics;
    int headerHeight;
    int tableHeight;
    int titleHeight;
    int headerPoints;
    int titlePoints;
};

// Landscape rows swap the portrait width with the height and the two margins; every row keeps 800
// as the denominator.
const PageRow kPages[] = {
    {"A4 portrait",
     Orientation::Portrait,
     kA4Portrait,
     {4613, 6524, 198, 280, 800},
     -69,
     -57,
     -115,
     9,
     15},
    {"A4 landscape",
     Orientation::Landscape,
     kA4Landscape,
     {6524, 4613, 280, 198, 800},
     -81,
     -81,
     -130,
     8,
     12},
    {"Letter portrait",
     Orientation::Portrait,
     kLetterPortrait,
     {4743, 6138, 204, 264, 800},
     -71,
     -59,
     -118,
     9,
     15},
    {"Letter landscape",
     Orientation::Landscape,
     kLetterLandscape,
     {6138, 4743, 264, 204, 800},
     -76,
     -76,
     -122,
     8,
     12},
};

// The third field chooses English texts in the header and footer; false gives Turkish.
PrintHeaderTexts Header(bool english = true)
{
    return {"ZIRU® Ladder Editor V2.3 Rev.B - pump.ldr", "07-03-2026", english};
}

} // namespace

TEST(PageFramework, MetricsScaleAndFontsOnEveryPaper)
{
    for (const PageRow &row : kPages) {
        SCOPED_TRACE(row.name);
        PrintDocument doc(row.orientation, row.page, Header());
        doc.SetPageMetrics();
        EXPECT_EQ(doc.metrics(), row.metrics);
        // PrintScale(v) is v * W / 800 here, so 800 gives the full width and 0 gives 0.
        EXPECT_EQ(doc.PrintScale(800), row.metrics.W);
        EXPECT_EQ(doc.PrintScale(0), 0);
        EXPECT_EQ(doc.Font(FontRole::Header).height, row.headerHeight);
        EXPECT_EQ(doc.Font(FontRole::Table).height, row.tableHeight);
        EXPECT_EQ(doc.Font(FontRole::Title).height, row.titleHeight);
        EXPECT_EQ(doc.Font(FontRole::Header).pointSize, row.headerPoints);
        EXPECT_EQ(doc.Font(FontRole::Table).pointSize, 8);
        EXPECT_EQ(doc.Font(FontRole::Title).pointSize, row.titlePoints);
    }
}

TEST(PageFramework, ScaleFollowsTheDocumentsDenominator)
{
    PrintDocument doc(Orientation::Landscape, kA4Landscape, Header());
    doc.SetScaleDenominator(1010);
    EXPECT_EQ(doc.PrintScale(1010), 6524);
    // 19 * 6524 / 1010 = 122 after truncation.
    EXPECT_EQ(doc.PrintScale(19), 19 * 6524 / 1010);
    // -10 * 6524 / 1010 is -64.6, which becomes -64; the table font height is that same scaled
    // -10.
    EXPECT_EQ(doc.PrintScale(-10), -64); // truncated towards zero, as the fonts need
    EXPECT_EQ(doc.Font(FontRole::Table).height, -64);
    // With 0 the scale acts as if the denominator were 1: PrintScale(1) returns the full width.
    doc.SetScaleDenominator(0); // a broken table description must not divide by zero
    EXPECT_EQ(doc.PrintScale(1), 6524);
    // SetPageMetrics puts the denominator back to 800.
    doc.SetPageMetrics();
    EXPECT_EQ(doc.metrics().D, 800);
}

TEST(PageFramework, HeaderFooterAndTitlePlaces)
{
    for (const PageRow &row : kPages) {
        SCOPED_TRACE(row.name);
        // The fourth argument starts the page numbering at 3; printing the header moves it on to
        // 4.
        PrintDocument doc(row.orientation, row.page, Header(), 3);
        doc.SetPageMetrics();
        doc.PrintPageHeader();
        doc.PrintTitle("Timer Parameters");
        const PrintedPage &page = doc.pages().back();
        const PageMetrics &m = row.metrics;
        // A line is the text height plus a fifth of it: 69 + 13 = 82 on A4 portrait.
        const int headerLine = -row.headerHeight + -row.headerHeight / 5;
        // On A4 portrait 115 + 23 = 138, so the title starts at 280 + 138 = 418.
        const int titleLine = -row.titleHeight + -row.titleHeight / 5;

        const TextItem caption = FindText(page, "ZIRU® Ladder Editor V2.3 Rev.B - pump.ldr");
        EXPECT_EQ(caption.font.role, FontRole::Header);
        EXPECT_EQ(caption.font.height, row.headerHeight);
        EXPECT_EQ(caption.x, m.X0);
        EXPECT_EQ(caption.y, m.Y0);
        EXPECT_EQ(caption.halign, HAlign::Left);
        EXPECT_EQ(caption.valign, VAlign::Top);

        const TextItem date = FindText(page, "07-03-2026");
        EXPECT_EQ(date.x + date.width, m.X0 + m.W); // right-aligned at the right edge
        EXPECT_EQ(date.halign, HAlign::Right);
        EXPECT_EQ(date.y, m.Y0);

        const TextItem footer = FindText(page, "3. Page");
        EXPECT_EQ(footer.font.role, FontRole::Header);
        EXPECT_EQ(footer.halign, HAlign::Centre);
        // Centring is checked as the middle of the box matching the middle of the printable width.
        EXPECT_EQ(footer.x + footer.width / 2, m.X0 + m.W / 2);
        EXPECT_EQ(footer.valign, VAlign::Bottom);
        EXPECT_EQ(footer.y + footer.boxHeight, m.Y0 + m.H); // the text ends at Y0 + H
        EXPECT_EQ(footer.boxHeight, headerLine);

        const TextItem title = FindText(page, "Timer Parameters");
        EXPECT_EQ(title.font.role, FontRole::Title);
        EXPECT_EQ(title.font.height, row.titleHeight);
        EXPECT_EQ(title.halign, HAlign::Centre);
        EXPECT_EQ(title.x, m.X0);
        EXPECT_EQ(title.width, m.W);
        EXPECT_EQ(title.y, m.Y0 + titleLine); // one text height below Y0

        EXPECT_EQ(doc.pageNumber(), 4);
    }
}

TEST(PageFramework, FooterInBothLanguagesAndPagesKeepTheirOrientation)
{
    EXPECT_EQ(FooterText(3, true), "3. Page");
    EXPECT_EQ(FooterText(12, false), "12. Sayfa");

    // Header(false) gives the Turkish footer, and NewPage starts a second page with the same
    // orientation and paper.
    PrintDocument doc(Orientation::Landscape, kLetterLandscape, Header(false));
    doc.PrintPageHeader();
    doc.NewPage();
    doc.PrintPageHeader();
    ASSERT_EQ(doc.pages().size(), 2u);
    EXPECT_EQ(FindText(doc.pages()[0], "1. Sayfa").utf8, "1. Sayfa");
    EXPECT_EQ(FindText(doc.pages()[1], "2. Sayfa").utf8, "2. Sayfa");
    for (const PrintedPage &page : doc.pages()) {
        EXPECT_EQ(page.orientation, Orientation::Landscape);
        EXPECT_EQ(page.size, kLetterLandscape);
    }
}
