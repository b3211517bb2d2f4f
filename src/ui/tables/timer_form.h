// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tables/param_table_form.h"

class QLabel;

namespace ziru {

class ParamPicture;

// The timer window: the timer table, and under it the help panel of the current row's
// function (its name, its timing diagram and its help text) and the two limit notes.
class TTimerForm : public TParamTableForm
{
    Q_OBJECT
public:
    TTimerForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);

    ParamPicture *timerPicture() const { return picture_; }
    QLabel *helpText() const { return help_; }
    QLabel *functionName() const { return functionName_; }

protected:
    int LayOutExtras(int gridLeft, int gridWidth, int top) override;
    void UpdateExtras() override;

private:
    QLabel *functionName_ = nullptr;
    ParamPicture *picture_ = nullptr;
    QLabel *help_ = nullptr;
    QLabel *infoLabel1_ = nullptr;
    QLabel *infoLabel2_ = nullptr;
    int panelLeft_ = 0;
    int panelTop_ = 0;
};

} // namespace ziru
