// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/edit_history.h"
#include "params/designer_edit.h"
#include "params/param_table.h"
#include "ui/designers/designer_widgets.h"
#include "ui/widgets/table_window.h"

#include <QLineEdit>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;
class QTableWidget;

namespace ziru {

class LcdDisplayGrid;
struct Project;
class UserPrompt;

// What the screen and menu designers share: the bold title, the tab set (locked while an
// in-place control is open), the in-place list and editors over their grids, the LCD
// preview with the line that lists what the relay shows otherwise, the degree-sign hint and
// Done. An open control follows one rule in both: Enter stores (a list: its current item),
// Escape drops, leaving it stores; Enter in any other line editor of the window leaves it.
// Each window keeps only what differs: its grids, its settings and what its gestures do.
class TDesignerForm : public TTableWindow
{
    Q_OBJECT
public:
    struct Names
    {
        const char *window;
        const char *title;
        const char *tabs;
        const char *done;
    };

    QTabBar *tabs() const { return tabs_; }
    LcdDisplayGrid *preview() const { return preview_; }
    QLabel *lossesLabel() const { return losses_; }
    QListWidget *list() const { return list_; }

protected:
    TDesignerForm(TableEntryId entry, Project &project, UserPrompt &prompt, QWidget *parent,
                  const Names &names);
    ~TDesignerForm() override;

    // Makes an in-place editor over `grid` that the open-control rules govern.
    QLineEdit *MakeEditor(QTableWidget *grid, const char *name, int maxLength);
    // Opens `editor` over the cell with `text`, `width` wide (0: the cell's width).
    void OpenEditor(QLineEdit *editor, QTableWidget *grid, int row, int column,
                    const QString &text, int width);
    // Opens the list named `name` over the cell.
    void OpenList(const QString &name, QTableWidget *grid, int row, int column,
                  const std::vector<std::string> &items, int selected, int width);
    // Opens a typing step: the editor's whole typing is one undo step, closed when the
    // control closes (a line or a password stores every keystroke at once, the other editors
    // when they close), so the gesture that closes it adds only its own step.
    void OpenTypingStep(EditLabel label, int row, int column);
    // Hides the open control; `commit`: store what an editor holds (ControlClosed).
    void CloseOpenControl(bool commit);
    // A line editor beside the grids whose text `store` stores when it is left, if it was
    // changed (losing the focus stores only an acceptable text, as editingFinished does):
    // its typing is one undo step at `row` (column 0), opened by its first keystroke and
    // closed by leaving it, so the gesture that leaves it adds only its own step.
    template <class Store>
    void StoreOnLeaving(QLineEdit *edit, EditLabel label, int row, Store store)
    {
        connect(edit, &QLineEdit::textEdited, this, [this, label, row] {
            if (!sideTyping_) {
                sideTyping_ = std::make_unique<EditScope>(project(), label, placeOf(row, 0));
            }
        });
        const auto leave = [this, edit, label, row, store](bool storing) {
            if (storing && !filling_ && edit->isModified()) {
                edit->setModified(false);
                Record(label, row, 0, store);
            }
            sideTyping_.reset();
        };
        connect(edit, &QLineEdit::editingFinished, this, [leave] { leave(true); });
        OnFocusLeft(edit, [edit, leave] { leave(edit->hasAcceptableInput()); });
    }

    // Runs one gesture as one undo step, shows its refusal and fills the window again.
    template <class Change> void Record(EditLabel label, int row, int column, Change change)
    {
        ShowRefusal(RecordEdit(project(), label, placeOf(row, column), change));
        UpdateCells();
    }
    void ShowRefusal(const EditResult &result);

    // The window's own part of closing a control, after it was hidden: store an editor's
    // text when `commit`, fill the window again.
    virtual void ControlClosed(QWidget *control, bool commit) = 0;
    // A click (or Enter) on item `index` of the open list.
    virtual void ListItemChosen(int index) = 0;
    virtual void UpdateCells() = 0;

    bool inPlaceControlOpen() const override { return openControl_ != nullptr; }
    void Closed() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    QLabel *title_ = nullptr;
    QTabBar *tabs_ = nullptr;
    LcdDisplayGrid *preview_ = nullptr;
    QLabel *losses_ = nullptr;
    QLabel *degreesInfo_ = nullptr;
    QListWidget *list_ = nullptr;
    QPushButton *done_ = nullptr;
    QWidget *openControl_ = nullptr;
    int editRow_ = 0; // the cell the open control edits
    int editColumn_ = 0;
    bool filling_ = false;

private:
    std::unique_ptr<EditScope> typingStep_;
    std::unique_ptr<EditScope> sideTyping_; // a StoreOnLeaving editor's typing
};

} // namespace ziru
