// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tables/param_table_form.h"

class QLabel;

namespace ziru {

class AnalogInputPicture;

// The 0-10 V analog input window: the input table, the range of the two reading values
// under it and a picture of how an input is scaled.
class T_0_10V_AnalogInputsForm : public TParamTableForm
{
    Q_OBJECT
public:
    T_0_10V_AnalogInputsForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);

    QLabel *infoLabel() const { return infoLabel_; }
    AnalogInputPicture *picture() const { return picture_; }

protected:
    int LayOutExtras(int gridLeft, int gridWidth, int top) override;

private:
    QLabel *infoLabel_ = nullptr;
    AnalogInputPicture *picture_ = nullptr;
};

} // namespace ziru
