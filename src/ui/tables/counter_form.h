// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tables/param_table_form.h"

namespace ziru {

class ParamPicture;

// The counter window: the counter table and a picture of how a counter counts.
class TCounterForm : public TParamTableForm
{
    Q_OBJECT
public:
    TCounterForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);

    ParamPicture *counterPicture() const { return picture_; }

protected:
    int LayOutExtras(int gridLeft, int gridWidth, int top) override;

private:
    ParamPicture *picture_ = nullptr;
};

} // namespace ziru
