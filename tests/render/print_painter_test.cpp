// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pdf_output.h"
#include "render/print_painter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace ziru {
namespace {

QGuiApplication &App()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "test_render";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = new QGuiApplication(argc, argv);
    return *app;
}

QImage Paint(const PrintedPage &page)
{
    App();
    QImage image(page.size.width, page.size.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPrintedPage(painter, page);
    painter.end();
    return image;
}

bool Dark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

bool Blank(const QImage &image, QRect area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                return false;
            }
        }
    }
    return true;
}

TEST(PrintPainter, RectanglesLinesAndStretchedPictures)
{
    PrintedPage page{Orientation::Portrait, {400, 300}, {}};
    page.items.push_back(RectItem{10, 10, 5, 100});
    page.items.push_back(LineItem{50, 200, 150, 200});
    // Link code 1 (left to right) stretched from 30 x 60 to 90 x 120: its wire runs
    // through the middle of the stretched cell.
    page.items.push_back(PictureItem{PictureList::Link, 1, 200, 20, 90, 120});
    // Pictures outside their list draw nothing.
    page.items.push_back(PictureItem{PictureList::Link, 36, 300, 20, 90, 120});
    page.items.push_back(PictureItem{PictureList::LadderCoil, -1, 300, 150, 90, 120});
    const QImage image = Paint(page);
    EXPECT_TRUE(Dark(image, 12, 60));
    EXPECT_FALSE(Dark(image, 16, 60));
    EXPECT_TRUE(Dark(image, 100, 200));
    EXPECT_TRUE(Dark(image, 205, 80));  // the wire at the left end of the cell
    EXPECT_TRUE(Dark(image, 285, 80));  // and at its right end
    EXPECT_FALSE(Dark(image, 245, 30)); // nothing above it
    EXPECT_TRUE(Blank(image, QRect(300, 20, 90, 250)));
}

TEST(PrintPainter, TextsFollowTheirAlignment)
{
    const PrintFont font{FontRole::Header, 9, -20};
    PrintedPage page{Orientation::Portrait, {400, 200}, {}};
    page.items.push_back(TextItem{font, "MMMM", 0, 0, 400, 24, HAlign::Right, VAlign::Top});
    page.items.push_back(TextItem{font, "MMMM", 0, 100, 400, 24, HAlign::Left, VAlign::Bottom});
    const QImage image = Paint(page);
    EXPECT_TRUE(Blank(image, QRect(0, 0, 300, 30)));      // right-aligned: nothing on the left
    EXPECT_FALSE(Blank(image, QRect(300, 0, 100, 30)));   // ink at the right edge
    EXPECT_FALSE(Blank(image, QRect(0, 100, 100, 24)));   // left-aligned in its box
    EXPECT_TRUE(Blank(image, QRect(100, 100, 300, 100))); // and nowhere else
    EXPECT_EQ(PrintQFont(font).pixelSize(), 20);
}

TEST(PdfOutput, PageSizesAndNothingToWrite)
{
    App();
    const PrintPageSizes a4 = PdfPageSizes(QPageSize(QPageSize::A4), 600);
    EXPECT_EQ(a4.portrait.width, a4.landscape.height);
    EXPECT_EQ(a4.portrait.height, a4.landscape.width);
    EXPECT_NEAR(a4.portrait.width, 4961, 4); // 210 mm at 600 dpi
    EXPECT_NEAR(a4.portrait.height, 7016, 4);
    const PrintPageSizes letter = PdfPageSizes(QPageSize(QPageSize::Letter), 600);
    EXPECT_EQ(letter.portrait, (PageSize{5100, 6600}));
    EXPECT_TRUE(PrintJobsPdf({}, PdfSettings{}).isEmpty());

    PrintJob job{Orientation::Landscape, {PrintedPage{Orientation::Landscape, a4.landscape, {}}}};
    const QByteArray pdf = PrintJobsPdf({job}, PdfSettings{});
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
}

} // namespace
} // namespace ziru
