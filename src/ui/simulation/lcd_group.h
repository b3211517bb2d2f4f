// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/lcd_emulation.h"
#include "ui/simulation/simulation_panel_widgets.h"
#include "ui/widgets/lcd_display_grid.h"

// The emulated two-line LCD of the relay during simulation: a 16 x 2 character grid
// with the backlight's colour, inside a group whose caption names the screen shown.
namespace ziru {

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
