// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tables/param_table_form.h"

class QLabel;

namespace ziru {

// The special password flags window: the passwords, checked as they are typed, and a
// note on the characters a password may hold.
class TPasswordFlagsForm : public TParamTableForm
{
    Q_OBJECT
public:
    TPasswordFlagsForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);

    QLabel *passwordLabel() const { return label_; }

protected:
    int LayOutExtras(int gridLeft, int gridWidth, int top) override;

private:
    QLabel *label_ = nullptr;
};

} // namespace ziru
