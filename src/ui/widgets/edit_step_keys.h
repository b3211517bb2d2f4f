// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyEvent>
#include <QWidget>

// The keys with which a modal editor window takes back or does again its own last edit
// (the main window's Edit menu is out of reach while it is open): Alt+Backspace undoes,
// Alt+Shift+Backspace redoes.
namespace ziru {

enum class EditStepKey { None, Undo, Redo };

inline EditStepKey EditStepKeyOf(const QKeyEvent &event)
{
    if (event.key() != Qt::Key_Backspace || !(event.modifiers() & Qt::AltModifier)) {
        return EditStepKey::None;
    }
    return event.modifiers() & Qt::ShiftModifier ? EditStepKey::Redo : EditStepKey::Undo;
}

// The keys a table or designer window takes itself: Escape does not close it (only Done
// does), the step keys call `takeStep(undo)`, Enter on `grid` calls `editCurrentCell()`.
// False for any other key, which the window handles as a dialog does.
template <class TakeStep, class EditCurrentCell>
bool TakeEditorWindowKey(QKeyEvent &event, const QWidget &grid, TakeStep takeStep,
                         EditCurrentCell editCurrentCell)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const EditStepKey step = EditStepKeyOf(event);
    if (step != EditStepKey::None) {
        takeStep(step == EditStepKey::Undo);
    } else if (enter && grid.hasFocus()) {
        editCurrentCell();
    } else if (event.key() != Qt::Key_Escape) {
        return false;
    }
    event.accept();
    return true;
}

} // namespace ziru
