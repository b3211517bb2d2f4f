#pragma once

#include "sim/lcd_emulation.h"
#include "ui/simulation_panel_widgets.h"

#include <QString>

#include <array>

// The emulated two-line LCD of the relay during simulation: a 16 x 2 character grid
// with the backlight's colour, inside a group whose caption names the screen shown.
namespace ziru {

// The character grid. It keeps what it last drew and repaints only the cells whose
// character changed, or every cell when the backlight changed.
class LcdDisplayGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCellWidth = 16;
    static constexpr int kCellHeight = 24;
    static constexpr int kGap = 2;
    static constexpr int kBezel = 5;

    explicit LcdDisplayGrid(QWidget *parent);

    // Shows `image`; returns the number of cells it marked for repainting.
    int showImage(const LcdImage &image);
    // Forgets what was drawn, so that the next image repaints every cell.
    void invalidate();

    bool backlight() const { return backlight_; }
    QColor cellBackground() const;
    // The characters of line 1 or 2 as shown (Unicode).
    QString line(int row) const;
    int lastChangedCells() const { return lastChangedCells_; }
    QRect cellRect(int position) const; // position 0..31

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<QString, kLcdCharacters> cells_;
    bool backlight_ = false;
    bool valid_ = false;
    int lastChangedCells_ = 0;
};

// `LCDDisplayGroupBox`: the grid and its caption.
class LcdGroup : public SimGroupBox
{
    Q_OBJECT
public:
    explicit LcdGroup(QWidget *parent);

    // `UpdateLCDStringGrid`: composes what the relay's LCD shows now and draws it.
    void UpdateLCDStringGrid(const SimulationState &state, const ProjectModel &model,
                             const WallClockTime &now, bool english);

    LcdDisplayGrid *grid() const { return grid_; }

private:
    LcdDisplayGrid *grid_ = nullptr;
};

} // namespace ziru
