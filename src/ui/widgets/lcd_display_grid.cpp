// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/lcd_display_grid.h"

#include "model/text_codec.h"

#include <QPaintEvent>
#include <QPainter>

namespace ziru {

namespace {

const QColor kBacklightOn(0x7C, 0xFC, 0x00);
const QColor kBacklightOff(0xC0, 0xDC, 0xC0);
// The background of the embedded value's cells in a preview, whatever the backlight.
const QColor kValueBackground(224, 224, 224);
const QColor kBezel(0x30, 0x34, 0x38);

// Decodes one LCD byte from code page 1254 into a Unicode character, so that drawText and line()
// show the Turkish letters.
QString CharacterOf(char c)
{
    const std::string utf8 = Cp1254ToUtf8(std::string_view(&c, 1));
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

LcdDisplayGrid::LcdDisplayGrid(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LCDDisplayStringGrid"));
    // With 16 columns: width 2·5 + 16·(16+2) − 2 = 296 and height 2·5 + 2·(24+2) − 2 = 60. The
    // last cell in each direction has no gap after it.
    setFixedSize(2 * kBezel + kLcdColumns * (kCellWidth + kGap) - kGap,
                 2 * kBezel + 2 * (kCellHeight + kGap) - kGap);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(17);
    font.setBold(true);
    setFont(font);
    // Cells start as spaces, so an unfed grid paints blanks.
    cells_.fill(QStringLiteral(" "));
}

QRect LcdDisplayGrid::cellRect(int position) const
{
    // Position 17 → row 1, column 1 → rect at (5+18, 5+26) = (23, 31), 16×24.
    const int row = position / kLcdColumns;
    const int column = position % kLcdColumns;
    return QRect(kBezel + column * (kCellWidth + kGap), kBezel + row * (kCellHeight + kGap),
                 kCellWidth, kCellHeight);
}

QColor LcdDisplayGrid::cellBackground() const
{
    return backlight_ ? kBacklightOn : kBacklightOff;
}

QColor LcdDisplayGrid::cellBackground(int position) const
{
    // A value mark overrides the backlight colour.
    return mark(position) == LcdCellMark::Value ? kValueBackground : cellBackground();
}

QColor LcdDisplayGrid::cellTextColor(int position) const
{
    // Both value and changed marks draw red text.
    return mark(position) == LcdCellMark::None ? QColor(Qt::black) : QColor(Qt::red);
}

void LcdDisplayGrid::invalidate()
{
    valid_ = false;
}

int LcdDisplayGrid::showCharacters(const LcdImage &image, bool all)
{
    backlight_ = image.backlight;
    valid_ = true;
    // With `all`, every cell counts as changed and one full update replaces the per-cell rects.
    int changed = 0;
    for (int i = 0; i < kLcdCharacters; ++i) {
        const QString character = CharacterOf(image.text[std::size_t(i)]);
        if (all || character != cells_[std::size_t(i)]) {
            cells_[std::size_t(i)] = character;
            ++changed;
            if (!all) {
                update(cellRect(i));
            }
        }
    }
    if (all) {
        update();
    }
    lastChangedCells_ = changed;
    return changed;
}

int LcdDisplayGrid::showImage(const LcdImage &image)
{
    // Every cell is repainted when nothing valid was drawn, when the last image was a marked
    // preview whose marks must go, or when the backlight flips, since that changes every cell's
    // background.
    const bool all = !valid_ || marked_ || image.backlight != backlight_;
    // Marks are cleared before drawing, so the full repaint chosen above drops the preview's
    // marks.
    marks_.fill(LcdCellMark::None);
    marked_ = false;
    return showCharacters(image, all);
}

void LcdDisplayGrid::showPreview(const LcdPreview &preview)
{
    marks_ = preview.marks;
    marked_ = true;
    // A preview always repaints all cells; the count is not needed here.
    showCharacters(preview.image, true);
}

QString LcdDisplayGrid::line(int row) const
{
    QString text;
    const int first = row == 2 ? kLcdColumns : 0;
    for (int i = first; i < first + kLcdColumns; ++i) {
        text += cells_[std::size_t(i)];
    }
    return text;
}

void LcdDisplayGrid::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    // Only the damaged area is refilled with the bezel colour, and cells outside it are skipped.
    p.fillRect(event->rect(), kBezel);
    for (int i = 0; i < kLcdCharacters; ++i) {
        const QRect cell = cellRect(i);
        if (!event->rect().intersects(cell)) {
            continue;
        }
        p.fillRect(cell, cellBackground(i));
        if (mark(i) == LcdCellMark::Changed) {
            p.setPen(QPen(Qt::red, 1, Qt::DashLine));
            // The rect is shrunk by one pixel so that the 1-pixel frame's right and bottom edges
            // stay inside the cell.
            p.drawRect(cell.adjusted(0, 0, -1, -1));
        }
        p.setPen(cellTextColor(i));
        p.drawText(cell, Qt::AlignCenter, cells_[std::size_t(i)]);
    }
}

} // namespace ziru
