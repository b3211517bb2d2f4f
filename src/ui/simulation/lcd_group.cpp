// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/simulation/lcd_group.h"

namespace ziru {

LcdGroup::LcdGroup(QWidget *parent) : SimGroupBox(QStringLiteral("LCDDisplayGroupBox"), parent)
{
    grid_ = new LcdDisplayGrid(this);
    // The grid sits 8 px in and 20 px down, below the caption. The group adds 8 px on each side
    // and 8 below, so a 200 x 40 grid gives a 216 x 68 group.
    grid_->move(8, 20);
    resize(grid_->width() + 16, grid_->height() + 28);
}

void LcdGroup::UpdateLCDStringGrid(const SimulationState &state, const ProjectModel &model,
                                   const WallClockTime &now, bool english)
{
    grid_->showImage(ComposeLcd(state, model, now));
    setTitleIfChanged(QString::fromUtf8(LcdCaption(state.display.displayed, english)));
}

} // namespace ziru
