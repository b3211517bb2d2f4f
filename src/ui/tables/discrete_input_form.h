// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tables/param_table_form.h"

class QLabel;

namespace ziru {

class ParamPicture;

// The discrete input window: filter times, with two notes on them and a picture of the
// input filter under the grid. The keys window (TKeysForm) is the same window over the
// three front-panel keys, with its notes placed lower.
class TDiscreteInputForm : public TParamTableForm
{
    Q_OBJECT
public:
    TDiscreteInputForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);

    QLabel *onLabel() const { return tonLabel_; }
    QLabel *offLabel() const { return toffLabel_; }

protected:
    TDiscreteInputForm(TableEntryId entry, Project &project, UserPrompt &prompt, QWidget *parent,
                       int labelGap);
    int LayOutExtras(int gridLeft, int gridWidth, int top) override;

private:
    QLabel *tonLabel_ = nullptr;
    QLabel *toffLabel_ = nullptr;
    ParamPicture *picture_ = nullptr;
    int labelGap_ = 0; // the first note's distance below the grid
};

class TKeysForm : public TDiscreteInputForm
{
    Q_OBJECT
public:
    TKeysForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);
};

} // namespace ziru
