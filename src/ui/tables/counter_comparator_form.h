// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tables/tabbed_table_form.h"

class QLabel;

namespace ziru {

// The counter comparator window: the comparator table and the comparator presets on two
// tabs. Under the comparator table the format of a condition, the condition of the
// selected comparator (rewritten on every cell selection) and the offset's range.
class TCounterComparatorForm : public TTabbedTableForm
{
    Q_OBJECT
public:
    TCounterComparatorForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);

    QLabel *conditionLabel() const { return equLabel_; }
    // Writes the condition line of comparator `row` (1..32).
    void UpdateEQUText(int row);

protected:
    int LayOutTabExtras(int gridLeft, int gridWidth, int top) override;
    void UpdateExtras() override;

private:
    QLabel *formatLabel_ = nullptr;
    QLabel *equLabel_ = nullptr;
    QLabel *offsetLabel_ = nullptr;
};

} // namespace ziru
