// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/edit_history.h"
#include "params/table_entry_id.h"

#include <QDialog>

class QKeyEvent;

namespace ziru {

struct Project;
struct ProjectModel;
class UserPrompt;

// A window of the table registry: a parameter table window or a designer. Every step it
// records carries a view of its own entry, the view of the tab it was made on
// (placeOf); its undo keys take back only steps of those views, show the step's tab and
// select the cell it changed. The window is modal; Escape does not close it (Done does).
class TTableWindow : public QDialog
{
    Q_OBJECT
public:
    TTableWindow(TableEntryId entry, Project &project, UserPrompt &prompt, QWidget *parent);

    TableEntryId entry() const { return entry_; }

    // Lays the window out in the current language and fills it, then shows it modally
    // until Done.
    void ShowModal();
    // The same, showing tab `tab` with the cell at `row`, `column` selected first (as an
    // undo step shows its place).
    void ShowModalAt(int tab, int row, int column);
    // Layout, captions and filling, as each showing does.
    virtual void FormActivate() = 0;

    // Alt+Backspace / Alt+Shift+Backspace: take back / do again the last edit made in this
    // window, on whichever of its tabs, show that tab and select the cell it changed.
    // Refused while an in-place control is open, or when the step belongs to the ladder or
    // another window.
    bool UndoWindowEdit() { return takeStep(true); }
    bool RedoWindowEdit() { return takeStep(false); }

    // The tabs: a page of the entry, a clock alarm, a screen or a menu level. A window
    // without tabs has one.
    virtual int tabCount() const { return 1; }
    virtual int currentTab() const { return 0; }
    // What a click on the tab does (refused while the tab set is locked).
    virtual void ShowTab(int) {}

protected:
    Project &project() const { return project_; }
    UserPrompt &prompt() const { return prompt_; }
    ProjectModel &model() const;
    bool english() const;

    // Where a gesture on the current tab happened, for its undo step.
    EditPlace placeOf(int row, int column) const;
    // An in-place control is open: the step keys are refused.
    virtual bool inPlaceControlOpen() const = 0;
    // After a step was taken: show tab `tab` filled from the model, the cell selected.
    virtual void ShowStep(int tab, int row, int column) = 0;
    // What the window does after Done.
    virtual void Closed() {}
    // The grid whose Enter starts the edit of its current cell, and that edit.
    virtual const QWidget &keyGrid() const = 0;
    virtual void EditCurrentCell() = 0;

    void keyPressEvent(QKeyEvent *event) override;

private:
    bool takeStep(bool undo);

    TableEntryId entry_;
    Project &project_;
    UserPrompt &prompt_;
};

} // namespace ziru
