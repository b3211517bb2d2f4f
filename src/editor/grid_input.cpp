// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/grid_input.h"

#include "editor/grid_layout.h"
#include "editor/ladder_editing.h"
#include "editor/ladder_find.h"
#include "editor/wire_drawing.h"

namespace ziru {

PopupMenuKind ContextMenuAt(ProjectModel &model, EditorState &state, GridCell clicked)
{
    // A click on the header row or the number column keeps the current selection, so the menu
    // returned belongs to the cell already selected.
    if (clicked.row != 0 && clicked.column != 0) {
        ChangeSelection(model, state, clicked);
    }
    return MenuForSelection(state);
}

bool OpensCommentEditor(const EditorState &state)
{
    return CanEditLineComment(state);
}

bool GridKeyDown(ProjectModel &model, EditorState &state, UserPrompt &prompt, GridKey key,
                 GridBlock block)
{
    switch (key) {
    case GridKey::F3:
        return FindContactAgain(model, state, prompt);
    case GridKey::F4:
        return FindCoilAgain(model, state, prompt);
    case GridKey::Delete:
        // Delete clears the block the grid reports, which may be wider than the single selected
        // cell.
        return DeleteBlock(model, state, block);
    case GridKey::Shift:
        // Returns false because holding Shift only arms wire drawing and changes nothing to
        // repaint.
        SetShiftHeld(state, true);
        return false;
    }
    return false;
}

void GridKeyUp(EditorState &state, GridKey key)
{
    if (key == GridKey::Shift) {
        SetShiftHeld(state, false);
    }
}

void EnterSimulationMode(ProjectModel &model, EditorState &state)
{
    // A repeated call would overwrite the saved selection with the comment-column cell, so it
    // returns early.
    if (state.simulating) {
        return;
    }
    state.selectionBeforeSimulation = state.selection;
    state.simulating = true;
    // A selection on the header row or number column is not a ladder cell, so row 1 is used
    // instead.
    const int row = IsLadderCell(state.selection) ? state.selection.row : 1;
    ChangeSelection(model, state, GridCell{row, kCommentGridColumn});
}

void LeaveSimulationMode(ProjectModel &model, EditorState &state)
{
    // Without this check, a call outside simulation would move the selection to a stale saved
    // cell.
    if (!state.simulating) {
        return;
    }
    state.simulating = false;
    state.wire.shiftHeld = false; // restoring the selection must not draw a wire
    ChangeSelection(model, state, state.selectionBeforeSimulation);
}

} // namespace ziru
