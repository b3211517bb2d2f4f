// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tables/param_table_form.h"

#include <vector>

class QButtonGroup;
class QGroupBox;

namespace ziru {

// The system settings window: the notes of the seven system flags, and the clock's
// daylight-saving and time-zone settings as two radio groups under the grid. A click on
// an item stores it at once.
class TSystemFlagCommentsForm : public TParamTableForm
{
    Q_OBJECT
public:
    TSystemFlagCommentsForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);

    QGroupBox *dayLightSavingRadioGroup() const { return groups_[0]; }
    QGroupBox *timeZoneRadioGroup() const { return groups_[1]; }
    QButtonGroup *buttons(int setting) const { return buttons_[std::size_t(setting)]; }

protected:
    int ExtrasWidth() override;
    int LayOutExtras(int gridLeft, int gridWidth, int top) override;
    void UpdateExtras() override;

private:
    std::vector<QGroupBox *> groups_;
    std::vector<QButtonGroup *> buttons_;
};

} // namespace ziru
