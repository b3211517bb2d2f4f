// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/timer_tick_form.h"

#include "params/param_tables.h"
#include "ui/tables/param_pictures.h"

namespace ziru {

TTimerTickForm::TTimerTickForm(Project &project, UserPrompt &prompt, QWidget *parent)
    : TParamTableForm(TableEntryId::TimerTicks, project, prompt, parent)
{
    setObjectName(QStringLiteral("TTimerTickForm"));
    picture_ = new ParamPicture(ParamPicture::Kind::TimerTick, this);
    picture_->setObjectName(QStringLiteral("TimerTickImage"));
}

// The picture is centred under the grid: with grid width 400 and picture width 300 it starts 50
// pixels right of gridLeft, 5 below top, and its bottom edge is returned.
int TTimerTickForm::LayOutExtras(int gridLeft, int gridWidth, int top)
{
    picture_->setEnglish(english());
    picture_->move(gridLeft + (gridWidth - picture_->width()) / 2, top + 5);
    return picture_->y() + picture_->height();
}

} // namespace ziru
