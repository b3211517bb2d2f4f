/*
 * Draws the relay's emulated LCD as a two-row grid of character cells on a dark bezel, turning
 * each byte of the composed image from code page 1254 into Unicode before it is stored or drawn.
 * showImage compares the new image with the characters it keeps and asks Qt to repaint only the
 * cells that differ, or the whole widget after invalidate or a backlight change. paintEvent then
 * fills and draws only the cells that touch the rectangle being repainted. LcdGroup owns the grid,
 * and each UpdateLCDStringGrid composes the image for the current simulation state and refreshes
 * the group's caption.
 */
#include "ui/lcd_group.h"

#include "model/text_codec.h"

#include <QPaintEvent>
#include <QPainter>

namespace ziru {

namespace {

const QColor kBacklightOn(0x7C, 0xFC, 0x00);
const QColor kBacklightOff(0xC0, 0xDC, 0xC0);
const QColor kBezel(0x30, 0x34, 0x38);

QString CharacterOf(char c)
{
    const std::string utf8 = Cp1254ToUtf8(std::string_view(&c, 1));
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

LcdDisplayGrid::LcdDisplayGrid(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LCDDisplayStringGrid"));
    // With the 16 columns named in the header, the width is 2·5 + 16·18 − 2 = 296 and the height
    // is 2·5 + 2·26 − 2 = 60.
    setFixedSize(2 * kBezel + kLcdColumns * (kCellWidth + kGap) - kGap,
                 2 * kBezel + 2 * (kCellHeight + kGap) - kGap);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(17);
    font.setBold(true);
    setFont(font);
    // Cells start as spaces, so line() gives blanks before the first image.
    cells_.fill(QStringLiteral(" "));
}

QRect LcdDisplayGrid::cellRect(int position) const
{
    const int row = position / kLcdColumns;
    const int column = position % kLcdColumns;
    // For example, position 17 is row 1, column 1, so x = 5 + 18 = 23 and y = 5 + 26 = 31.
    return QRect(kBezel + column * (kCellWidth + kGap), kBezel + row * (kCellHeight + kGap),
                 kCellWidth, kCellHeight);
}

QColor LcdDisplayGrid::cellBackground() const
{
    return backlight_ ? kBacklightOn : kBacklightOff;
}

void LcdDisplayGrid::invalidate()
{
    valid_ = false;
}

int LcdDisplayGrid::showImage(const LcdImage &image)
{
    // Every cell is redrawn when nothing valid was shown yet or the backlight changed, because
    // each cell's background colour depends on it.
    const bool all = !valid_ || image.backlight != backlight_;
    backlight_ = image.backlight;
    valid_ = true;
    int changed = 0;
    for (int i = 0; i < kLcdCharacters; ++i) {
        const QString character = CharacterOf(image.text[std::size_t(i)]);
        // When `all` is true every cell counts as changed, so the result is kLcdCharacters.
        if (all || character != cells_[std::size_t(i)]) {
            cells_[std::size_t(i)] = character;
            ++changed;
            if (!all) {
                update(cellRect(i));
            }
        }
    }
    if (all) {
        // One update of the whole widget replaces the per-cell updates skipped above.
        update();
    }
    lastChangedCells_ = changed;
    return changed;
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
    // The bezel colour fills the whole dirty area, which includes the gaps between cells.
    p.fillRect(event->rect(), kBezel);
    const QColor background = cellBackground();
    p.setPen(Qt::black);
    for (int i = 0; i < kLcdCharacters; ++i) {
        const QRect cell = cellRect(i);
        if (!event->rect().intersects(cell)) {
            continue;
        }
        p.fillRect(cell, background);
        p.drawText(cell, Qt::AlignCenter, cells_[std::size_t(i)]);
    }
}

LcdGroup::LcdGroup(QWidget *parent) : SimGroupBox(QStringLiteral("LCDDisplayGroupBox"), parent)
{
    grid_ = new LcdDisplayGrid(this);
    grid_->move(8, 20);
    // The grid sits 8 px in from the side and 20 px down from the top, below the group's title,
    // leaving an 8 px margin at the right and bottom.
    resize(grid_->width() + 16, grid_->height() + 28);
}

void LcdGroup::UpdateLCDStringGrid(const SimulationState &state, const ProjectModel &model,
                                   const WallClockTime &now, bool english)
{
    grid_->showImage(ComposeLcd(state, model, now));
    setTitleIfChanged(QString::fromUtf8(LcdCaption(state.display.displayed, english)));
}

} // namespace ziru
