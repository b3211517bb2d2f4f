// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/password_flags_form.h"

#include "params/param_tables.h"

#include <QLabel>

namespace ziru {

// The label is only created here; LayOutExtras gives it its text and position each time the grid
// is laid out.
TPasswordFlagsForm::TPasswordFlagsForm(Project &project, UserPrompt &prompt, QWidget *parent)
    : TParamTableForm(TableEntryId::PasswordFlags, project, prompt, parent)
{
    setObjectName(QStringLiteral("TPasswordFlagsForm"));
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("PasswordLabel"));
}

int TPasswordFlagsForm::LayOutExtras(int gridLeft, int, int top)
{
    // The text is set at every layout, so it follows the current language, and adjustSize then
    // fits the label to that text before it is placed.
    label_->setText(
        english() ? QStringLiteral("Note: You can use 0...9,A,B,C,D,E,F characters in password.")
                  : QStringLiteral("Not: Şifrede 0...9,A,B,C,D,E,F rakam ve harfleri "
                                   "kullanabilirsiniz."));
    label_->adjustSize();
    // The label sits 6 px above `top`. The returned bottom edge is its top plus its height.
    label_->move(gridLeft, top - 10 + 4);
    return label_->y() + label_->height();
}

} // namespace ziru
