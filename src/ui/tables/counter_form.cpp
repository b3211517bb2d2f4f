// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/counter_form.h"

#include "params/param_tables.h"
#include "ui/tables/param_pictures.h"

namespace ziru {

// The counter picture is created here and placed by LayOutExtras.
TCounterForm::TCounterForm(Project &project, UserPrompt &prompt, QWidget *parent)
    : TParamTableForm(TableEntryId::Counters, project, prompt, parent)
{
    setObjectName(QStringLiteral("TCounterForm"));
    picture_ = new ParamPicture(ParamPicture::Kind::Counter, this);
    picture_->setObjectName(QStringLiteral("ImageCounter"));
}

// Centres the picture under the grid, starting at `top`, and returns its bottom so the window's
// height covers it.
int TCounterForm::LayOutExtras(int gridLeft, int gridWidth, int top)
{
    picture_->setEnglish(english());
    picture_->move(gridLeft + (gridWidth - picture_->width()) / 2, top);
    return top + picture_->height();
}

} // namespace ziru
