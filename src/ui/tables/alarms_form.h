// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/alarm_tables.h"
#include "ui/tables/param_table_form.h"

#include <memory>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTabBar;

namespace ziru {

// What the two clock alarm windows share: the grid of the selected alarm on eight tabs,
// the alarm's ladder comment block under it (the always visible ladder comment editor and
// the LC radio buttons) and the note under the chart. The tab set is locked while an
// in-place control or the ladder comment editor is open, so that an edit always lands in
// the alarm it started in. The tab is remembered from one showing to the next. The
// weekly and yearly windows add their chart.
class TAlarmsForm : public TParamTableForm
{
    Q_OBJECT
public:
    TAlarmsForm(AlarmKind kind, Project &project, UserPrompt &prompt, QWidget *parent);

    AlarmKind kind() const { return view_->kind(); }
    // The selected alarm, 1..8.
    int alarm() const { return view_->alarm(); }
    // What a click on tab `alarm` (1..8) does; refused while the tab set is locked.
    void SelectTab(int alarm);

    int tabCount() const override { return kAlarmCount; }
    int currentTab() const override { return alarm() - 1; }
    void ShowTab(int tab) override { SelectTab(tab + 1); }

    QTabBar *tabSet() const { return tabs_; }
    QLineEdit *alarmLadderCommentEditor() const { return ladderComment_; }
    QRadioButton *lcNoButton() const { return lcNo_; }
    QRadioButton *lcYesButton() const { return lcYes_; }
    QLabel *ladderCommentLabel() const { return ladderCommentLabel_; }
    QLabel *infoLabel() const { return info_; }

    // The ladder comment editor: a click opens it (and locks the tabs), its Exit stores
    // the text, one undo step, and unlocks them.
    void LadderCommentEditClick();
    void LadderCommentEditExit();
    // The radio buttons: LC 0 or 1, directly, one undo step.
    void SetLc(int lc);

    static constexpr int kTabSetHeight = 26;

protected:
    int gridTop() const override { return kGridTop + kTabSetHeight; }
    int titleGap() const override { return 10 + kTabSetHeight; }
    bool inPlaceControlOpen() const override;
    void Closed() override;
    void InPlaceControlChanged(bool open) override;
    int ExtrasWidth() override;
    int LayOutExtras(int gridLeft, int gridWidth, int top) override;
    void UpdateExtras() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The chart under the block, placed from the grid's left edge and bottom; returns
    // where the note's top goes.
    virtual int LayOutChart(int x0, int gridBottom) = 0;
    virtual void SetChartTexts(bool english) = 0;
    virtual void RepaintChart() = 0;

    const AlarmTabView &view() const { return *view_; }

private:
    TAlarmsForm(std::unique_ptr<AlarmTabView> view, Project &project, UserPrompt &prompt,
                QWidget *parent);
    void updateTabLock();
    EditResult commitAlarmField(int column, const CellInput &input);

    std::unique_ptr<AlarmTabView> view_;
    QTabBar *tabs_ = nullptr;
    QLabel *ladderCommentLabel_ = nullptr;
    QLineEdit *ladderComment_ = nullptr;
    QRadioButton *lcNo_ = nullptr;
    QRadioButton *lcYes_ = nullptr;
    QLabel *info_ = nullptr;
    bool ladderCommentOpen_ = false;
};

} // namespace ziru
