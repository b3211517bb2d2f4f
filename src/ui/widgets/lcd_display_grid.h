// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lcd/lcd_preview.h"

#include <QString>
#include <QWidget>

#include <array>

// The relay's two-line, 16-character LCD drawn as a grid of character cells
// (`LCDDisplayStringGrid`): the simulation panel shows the running LCD in it with its
// backlight, the screen and menu designers their previews with the embedded value's
// cells and the characters the relay shows differently marked.
namespace ziru {

class LcdDisplayGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCellWidth = 16;
    static constexpr int kCellHeight = 24;
    static constexpr int kGap = 2;
    static constexpr int kBezel = 5;

    explicit LcdDisplayGrid(QWidget *parent);

    // Shows `image` without marks. It keeps what it last drew and repaints only the
    // cells whose character changed, or every cell when the backlight or the marks
    // changed; returns the number of cells it marked for repainting.
    int showImage(const LcdImage &image);
    // Shows a designer's preview: value cells red on grey, changed characters framed.
    void showPreview(const LcdPreview &preview);
    // Forgets what was drawn, so that the next image repaints every cell.
    void invalidate();

    bool backlight() const { return backlight_; }
    QColor cellBackground() const;
    // Colours of cell 0..31 as drawn.
    QColor cellBackground(int position) const;
    QColor cellTextColor(int position) const;
    LcdCellMark mark(int position) const { return marks_[std::size_t(position)]; }
    // The characters of line 1 or 2 as shown (Unicode).
    QString line(int row) const;
    int lastChangedCells() const { return lastChangedCells_; }
    QRect cellRect(int position) const; // position 0..31

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int showCharacters(const LcdImage &image, bool all);

    std::array<QString, kLcdCharacters> cells_;
    std::array<LcdCellMark, kLcdCharacters> marks_{};
    bool marked_ = false;
    bool backlight_ = false;
    bool valid_ = false;
    int lastChangedCells_ = 0;
};

} // namespace ziru
