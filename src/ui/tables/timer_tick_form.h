// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tables/param_table_form.h"

namespace ziru {

class ParamPicture;

// The timer tick window: the notes of the two timer ticks and a picture of a timer
// counting timer tick pulses.
class TTimerTickForm : public TParamTableForm
{
    Q_OBJECT
public:
    TTimerTickForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);

protected:
    int LayOutExtras(int gridLeft, int gridWidth, int top) override;

private:
    ParamPicture *picture_ = nullptr;
};

} // namespace ziru
