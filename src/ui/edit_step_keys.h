#pragma once

#include <QKeyEvent>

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

} // namespace ziru
