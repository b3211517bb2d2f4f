// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include "editor/cell_pictures.h"
#include "editor/picture_lists.h"
#include "model/project.h"
#include "render/ladder_pictures.h"
#include "ui/main/ladder_draw_grid.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <random>

namespace ziru::testing {
namespace {

// Width in logical pixels of the white border drawn around every picture. Picture places the
// drawing at (kMargin, kMargin) and MarginIsBlank treats everything outside that offset box as
// border, so both must use this one value.
constexpr int kMargin = 8;

// White is the reference colour: MarginIsBlank and the sharpness check count any pixel that
// differs from this fill as ink.
QImage Blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Draws one picture with a margin around it.
QImage Picture(PictureList list, int index, qreal scale = 1.0)
{
    const PictureListInfo info = PictureListInfoOf(list);
    // The size is computed in logical pixels and then scaled. For example, a 20-pixel-wide picture
    // at scale 2.0 gets (20 + 16) * 2 = 72 device pixels.
    QImage image =
        Blank(int((info.width + 2 * kMargin) * scale), int((info.height + 2 * kMargin) * scale));
    // With the device pixel ratio set, DrawPicture keeps working in logical coordinates, so the
    // margin stays 8 logical pixels at any scale.
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    DrawPicture(p, list, index, QPoint(kMargin, kMargin));
    return image;
}

// Compares raw pixel coordinates against logical sizes, so the result only has meaning for images
// drawn at scale 1, which is how every caller here builds them. It stops at the first non-white
// border pixel.
bool MarginIsBlank(const QImage &image, const PictureListInfo &info)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A pixel is inside when it lies in [kMargin, kMargin + width) across and [kMargin,
            // kMargin + height) down. For a 20 by 10 picture that is x 8..27 and y 8..17.
            const bool inside = x >= kMargin && x < kMargin + info.width && y >= kMargin &&
                                y < kMargin + info.height;
            if (!inside && image.pixel(x, y) != qRgb(255, 255, 255)) {
                return false;
            }
        }
    }
    return true;
}

TEST(LadderPictures, EveryPictureStaysInsideItsSizeAndOutOfRangeIndicesDrawNothing)
{
    App();
    const QImage blank = Picture(PictureList::Link, -1);
    for (int l = 0; l < kPictureListCount; ++l) {
        const auto list = PictureList(l);
        const PictureListInfo info = PictureListInfoOf(list);
        for (int index = 0; index < info.count; ++index) {
            EXPECT_TRUE(MarginIsBlank(Picture(list, index), info))
                << "list " << l << " picture " << index;
        }
        // Checks three out-of-range indices per list: one below zero, the first past the end, and
        // a very large one.
        for (int index : {-1, info.count, 1 << 30}) {
            const QImage image = Picture(list, index);
            // A size of {0, 0, 0} makes the inside box empty, so every pixel counts as border. An
            // out-of-range index must therefore leave the image all white, or else return a null
            // image.
            EXPECT_TRUE(MarginIsBlank(image, {0, 0, 0}) || image.isNull())
                << "list " << l << " index " << index;
        }
    }
}

TEST(LadderPictures, SimulationPicturesShowPowerAndEditorPicturesDoNot)
{
    App();
    // Counts a pixel as power colour only when red is above 180 and green and blue are both below
    // 80. This keeps black wire and grey anti-aliasing out.
    auto hasRed = [](const QImage &image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 80 && c.blue() < 80) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_FALSE(hasRed(Picture(PictureList::Link, 7)));
    EXPECT_FALSE(hasRed(Picture(PictureList::Link, 7 + 12)));
    EXPECT_TRUE(hasRed(Picture(PictureList::Link, 7 + 24)));
    // Contact picture 1 + 4 + 2 + 1: current in, operand on, current out.
    EXPECT_FALSE(hasRed(Picture(PictureList::LadderNO, 0)));
    EXPECT_FALSE(hasRed(Picture(PictureList::ElectricalNC, 1)));
    EXPECT_TRUE(hasRed(Picture(PictureList::ElectricalNC, 8)));
    EXPECT_TRUE(hasRed(Picture(PictureList::LadderCoil, 3)));
    EXPECT_FALSE(hasRed(Picture(PictureList::LadderCoil, 2)));
}

TEST(LadderPictures, LadderAndElectricalSetsDiffer)
{
    App();
    const std::pair<PictureList, PictureList> pairs[] = {
        {PictureList::LadderNO, PictureList::ElectricalNO},
        {PictureList::LadderNC, PictureList::ElectricalNC},
        {PictureList::LadderRisingEdge, PictureList::ElectricalRisingEdge},
        {PictureList::LadderFallingEdge, PictureList::ElectricalFallingEdge},
        {PictureList::LadderInvert, PictureList::ElectricalInvert},
        {PictureList::LadderCoil, PictureList::ElectricalCoil},
    };
    // Picture 1: a coil frame with a coil, every other list's first simulation picture.
    for (const auto &[ladder, electrical] : pairs) {
        // Index 1 is compared in each pair, so every ladder symbol must draw differently from its
        // electrical counterpart.
        EXPECT_NE(Picture(ladder, 1), Picture(electrical, 1)) << int(ladder);
    }
    // Picture 0 of the coil lists is the one case where both sets must match pixel for pixel.
    EXPECT_EQ(Picture(PictureList::LadderCoil, 0), Picture(PictureList::ElectricalCoil, 0))
        << "no coil: only the rail, the same in both sets";
    EXPECT_NE(Picture(PictureList::LadderNO, 0), Picture(PictureList::LadderNC, 0));
    EXPECT_NE(Picture(PictureList::LadderRisingEdge, 0),
              Picture(PictureList::LadderFallingEdge, 0));
}

TEST(LadderPictures, DrawSharplyAtTwiceTheScale)
{
    App();
    const QImage image = Picture(PictureList::Link, 1, 2.0);
    // A horizontal wire of two logical pixels covers exactly four device rows.
    int inked = 0;
    // Samples one device column, 5 logical pixels into the picture: (8 + 5) * 2 = 26.
    const int x = (kMargin + 5) * 2;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(x, y);
        if (c != QColor(Qt::white)) {
            ++inked;
            // A lightness limit of 60 rejects the grey rows that a blurred, non-pixel-aligned line
            // would leave.
            EXPECT_LT(c.lightness(), 60) << "no grey fringe at row " << y;
        }
    }
    // Two logical rows at scale 2 cover 2 * 2 = 4 device rows. Any anti-aliased fringe would add
    // rows.
    EXPECT_EQ(inked, 4);
}

// ---- the grid ------------------------------------------------------------------------------

// Writes arbitrary values into every ladder array and setting, as an unchecked file may.
void Scramble(ProjectModel &m, unsigned seed)
{
    // A fixed seed makes each scramble repeat exactly on every run, so a failure can be traced
    // back to its seed.
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<std::int32_t> near(-3, 30);
    // Each value is drawn half the time from the whole int32 range, extremes included, and half
    // the time from -3..30, small values close to zero. The coin flip itself uses up one draw of
    // the generator.
    auto pick = [&] { return random() % 2 ? any(random) : near(random); };
    // Lines run 1..kLadderLines and contact columns 1..kContactColumns, both counted from 1 as the
    // model indexes them.
    for (int line = 1; line <= kLadderLines; ++line) {
        for (int c = 1; c <= kContactColumns; ++c) {
            m.contact(c, line) = LadderCell{pick(), pick(), pick()};
            m.link(c, line) = pick();
        }
        m.coil(line) = LadderCell{pick(), pick(), pick()};
        // Every comment claims the full 255 length and is filled with random bytes, so caption and
        // painting code meet any byte value.
        m.lineComment(line).Length = 255;
        for (auto &ch : m.lineComment(line).Chars) {
            ch = std::uint8_t(random());
        }
    }
    for (auto &r : m.DiscreteInputs) {
        r.LC = 1, r.LadderComment.Length = 255;
    }
    m.Language = pick();
    m.DiagramMode = pick();
}

TEST_F(MainWindowTest, OutOfRangeModelValuesDrawWithoutHarm)
{
    PowerMap power;
    ContactStateMap states;
    for (int line = 1; line <= 256; ++line) {
        power.set(line % 6, line, true);
        states.set(1 + line % 5, line, true);
    }
    LadderDrawGrid *grid = window->grid();
    // The image is as wide as the whole grid and as tall as the header plus all 256 rows, so
    // paintRows can draw every line inside it.
    QImage image(grid->columnLeft(kGridColumnCount), kHeaderRowHeight + 256 * kLineRowHeight,
                 QImage::Format_ARGB32_Premultiplied);
    for (unsigned seed : {1u, 2u, 3u}) {
        Scramble(model, seed);
        TakeSnapshot(*project); // painting and captions only read the model
        for (bool simulating : {false, true}) {
            // The lambda captures `simulating` by reference and paintRows calls it during this
            // same iteration. Each pass therefore paints once without and once with the power and
            // state maps.
            grid->setContextSource([&] {
                return GridDrawContext{simulating, SymbolSetOf(model), GridCell{1, 1},
                                       simulating ? &power : nullptr,
                                       simulating ? &states : nullptr};
            });
            QPainter painter(&image);
            grid->paintRows(painter, 1, 256);
        }
        window->UpdateLanguage(); // menus and captions follow any language value
        // The snapshot was taken right after scrambling, so any write made by painting or by
        // UpdateLanguage would show up here as a modification.
        EXPECT_FALSE(IsModified(*project)) << "seed " << seed;
    }
}

TEST_F(MainWindowTest, GridGeometryFollowsTheWindow)
{
    LadderDrawGrid *grid = window->grid();
    EXPECT_EQ(grid->geometry().topLeft(), QPoint(kGridLeft, kGridTop));
    // The grid is kept 20 pixels narrower than the central widget, and this must still hold after
    // resizing.
    EXPECT_EQ(grid->width(), window->centralWidget()->width() - 20);
    EXPECT_EQ(grid->columnLeft(kCommentGridColumn), kFixedColumnsWidth);
    // The comment column takes whichever is smaller: the grid width minus the fixed columns minus
    // 22, or the viewport width minus the fixed columns.
    EXPECT_EQ(grid->columnWidth(kCommentGridColumn),
              std::min(grid->width() - kFixedColumnsWidth - 22,
                       grid->viewport()->width() - kFixedColumnsWidth));

    window->resize(1600, 900);
    // RefitGrid is called directly after the resize so the check does not depend on a resize event
    // being delivered.
    window->RefitGrid();
    EXPECT_EQ(grid->width(), window->centralWidget()->width() - 20);

    for (GridCell cell :
         {GridCell{1, 1}, GridCell{3, 2}, GridCell{5, 11}, GridCell{2, 12}, GridCell{0, 4}}) {
        // Round trip: the centre of each cell's rectangle must map back to the same cell. The
        // cells include fixed column 0 and the last columns.
        EXPECT_EQ(grid->cellAt(grid->cellRect(cell).center()), cell);
        EXPECT_EQ(grid->cellRect(cell).width(), grid->columnWidth(cell.column));
    }
    EXPECT_EQ(grid->cellRect({1, 0}).height(), kLineRowHeight);
    // Row 0 is the header and uses its own height. Every ladder line uses kLineRowHeight.
    EXPECT_EQ(grid->cellRect({0, 0}).height(), kHeaderRowHeight);
}

TEST_F(MainWindowTest, KeysMoveWithinTheLadderCellsAndScroll)
{
    LadderDrawGrid *grid = window->grid();
    leftClick(1, 1);
    // Up from row 1 and Left from column 1 would reach the fixed header row and first column, so
    // the cursor must not move.
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->current(), (GridCell{1, 1})) << "fixed cells cannot be selected";
    // Ctrl+End jumps to the last line while keeping the column. Plain End then moves to the last
    // column, 12.
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid->current(), (GridCell{256, 1}));
    EXPECT_LE(grid->topRow(), 256);
    EXPECT_GE(grid->topRow() + grid->fullyVisibleRows() - 1, 256);
    QTest::keyClick(grid, Qt::Key_End);
    EXPECT_EQ(grid->current(), (GridCell{256, 12}));
    QTest::keyClick(grid, Qt::Key_PageUp);
    // PageUp moves up by one page of fully visible rows. With 20 such rows it goes from 256 to
    // 236.
    EXPECT_EQ(grid->current().row, 256 - grid->fullyVisibleRows());
    EXPECT_EQ(window->editorState().selection, grid->current());
}

} // namespace
} // namespace ziru::testing
