// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tables/tabbed_table_form.h"

class QLabel;

namespace ziru {

// The analog comparator window: the comparator table, the presets and the hysteresis
// values on three tabs (the last two share one grid). Under the comparator table the
// condition lines of the selected comparator (an ON and an OFF line for the hysteresis
// operators); under the other two the valid ranges. A comparator whose parameters (and
// hysteresis) differ in LCD format is drawn red, and closing the window warns about it.
class TAnalogComparatorForm : public TTabbedTableForm
{
    Q_OBJECT
public:
    TAnalogComparatorForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);

    QLabel *conditionLabel() const { return equLabel_; }
    QLabel *hysteresisLabel() const { return hysLabel_; }
    QLabel *presetInfoLabel() const { return presetInfoLabel_; }
    QLabel *hysteresisInfoLabel() const { return hysInfoLabel_; }
    // Writes the condition lines of comparator `row` (1..16).
    void UpdateEQUText(int row);

    // Done: the window closes, with the LCD format warning when a row is red.
    void done(int result) override;

protected:
    int LayOutTabExtras(int gridLeft, int gridWidth, int top) override;
    void UpdateExtras() override;

private:
    QLabel *equLabel_ = nullptr;
    QLabel *hysLabel_ = nullptr;
    QLabel *presetInfoLabel_ = nullptr;
    QLabel *hysInfoLabel_ = nullptr;
};

} // namespace ziru
