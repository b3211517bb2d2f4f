// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/table_window.h"

#include "model/project.h"
#include "ui/widgets/edit_step_keys.h"

namespace ziru {

TTableWindow::TTableWindow(TableEntryId entry, Project &project, UserPrompt &prompt,
                           QWidget *parent)
    : QDialog(parent), entry_(entry), project_(project), prompt_(prompt)
{
}

ProjectModel &TTableWindow::model() const
{
    return project_.model;
}

bool TTableWindow::english() const
{
    return project_.model.english();
}

void TTableWindow::ShowModal()
{
    // The window is laid out and filled before the modal loop starts, and Closed runs only after
    // exec returns on Done.
    FormActivate();
    exec();
    Closed();
}

void TTableWindow::ShowModalAt(int tab, int row, int column)
{
    FormActivate();
    // The step's tab is shown after filling, so its cell selection is not overwritten by
    // FormActivate.
    ShowStep(tab, row, column);
    exec();
    Closed();
}

EditPlace TTableWindow::placeOf(int row, int column) const
{
    // The view of the tab on screen now is what the step records, and takeStep later maps it back
    // with TabOfView.
    return {ViewOf(entry_, currentTab()), row, column};
}

bool TTableWindow::takeStep(bool undo)
{
    // While an in-place control is open, the keys do nothing, so its unfinished edit is not mixed
    // with a step.
    if (inPlaceControlOpen()) {
        return false;
    }
    const ViewRange views = ViewsOf(entry_);
    // Only steps whose view lies in this entry's range [first, last] are taken; nullopt when the
    // last such step isn't available.
    const std::optional<EditPlace> place =
        project_.history.TakeStepIn(project_.model, undo, views.first, views.last);
    if (!place) {
        return false;
    }
    ShowStep(TabOfView(entry_, place->view), place->row, place->column);
    return true;
}

void TTableWindow::keyPressEvent(QKeyEvent *event)
{
    const bool taken = TakeEditorWindowKey(
        *event, keyGrid(), [this](bool undo) { takeStep(undo); }, [this] { EditCurrentCell(); });
    if (!taken) {
        // Escape is always taken above, so QDialog never sees it and cannot reject the window.
        QDialog::keyPressEvent(event);
    }
}

} // namespace ziru
