// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/project_edits.h"

#include "editor/edit_labels.h"
#include "editor/grid_layout.h"
#include "editor/ladder_editing.h"
#include "editor/wire_drawing.h"
#include "model/project.h"

namespace ziru {

namespace {

// Picks the undo label from the chosen item's action. A null item (unknown id) or action None
// gives an empty label. Wire-through and Inverter share the set-contact label.
EditLabel LabelOf(const PopupItem *item)
{
    switch (item != nullptr ? item->action : PopupAction::None) {
    case PopupAction::ContactOperand:
    case PopupAction::WireThrough:
    case PopupAction::Inverter:
        return kEditSetContact;
    case PopupAction::ContactVariant:
        return kEditContactVariant;
    case PopupAction::DeleteContact:
        return kEditDeleteContact;
    case PopupAction::InsertLine:
        return kEditInsertLine;
    case PopupAction::DeleteLine:
        return kEditDeleteLine;
    case PopupAction::LinkCode:
        return kEditSetLink;
    case PopupAction::CoilOperand:
        return kEditSetCoil;
    case PopupAction::CoilType:
        return kEditCoilType;
    case PopupAction::DeleteCoil:
        return kEditDeleteCoil;
    case PopupAction::None:
        break;
    }
    return {};
}

// An unchanged value returns false and records nothing. Otherwise the field is assigned inside the
// recorded step, and RecordEdit's result is returned.
bool SetSetting(Project &project, const EditorState &state, EditLabel label, Int32Le &field,
                int value)
{
    // Also while simulating: the language and the diagram symbols switch at any time.
    if (field == value) {
        return false;
    }
    return RecordEdit(project, label, LadderPlace(state), [&] {
        field = value;
        return true;
    });
}

} // namespace

// The current selection as a ladder-view place. The wrappers below evaluate it as an argument
// before their lambda runs, so it names the selection before the edit.
EditPlace LadderPlace(const EditorState &state)
{
    return {kLadderView, state.selection.row, state.selection.column};
}

PopupMenuKind ContextMenuAt(Project &project, EditorState &state, GridCell clicked)
{
    // Runs the model-level overload inside RecordEdit under the draw-wire label and passes back
    // the menu kind it yields. The same pattern holds for the wrappers below.
    return RecordEdit(project, kEditDrawWire, LadderPlace(state),
                      [&] { return ContextMenuAt(project.model, state, clicked); });
}

bool GridKeyDown(Project &project, EditorState &state, UserPrompt &prompt, GridKey key,
                 GridBlock block)
{
    return RecordEdit(project, kEditDeleteBlock, LadderPlace(state),
                      [&] { return GridKeyDown(project.model, state, prompt, key, block); });
}

bool ChoosePopupItem(Project &project, EditorState &state, UserPrompt &prompt,
                     const PopupMenu &menu, int id)
{
    // The label is looked up from the item before the choice runs, so an unknown id gets the empty
    // label.
    return RecordEdit(project, LabelOf(menu.find(id)), LadderPlace(state),
                      [&] { return ChoosePopupItem(project.model, state, prompt, menu, id); });
}

bool ChangeSelection(Project &project, EditorState &state, GridCell cell)
{
    return RecordEdit(project, kEditDrawWire, LadderPlace(state),
                      [&] { return ChangeSelection(project.model, state, cell); });
}

bool StoreLineComment(Project &project, const EditorState &state, int line, std::string_view utf8)
{
    // The place is the comment column of `line`, not the current selection.
    return RecordEdit(project, kEditLineComment, LineCommentPlace(line),
                      [&] { return StoreLineComment(project.model, state, line, utf8); });
}

EditPlace LineCommentPlace(int line)
{
    return EditPlace{kLadderView, line, kCommentGridColumn};
}

void EnterSimulationMode(Project &project, EditorState &state)
{
    // The scope object lives until the function returns, so the mode change runs while it exists,
    // under the draw-wire label.
    EditScope step(project, kEditDrawWire, LadderPlace(state));
    EnterSimulationMode(project.model, state);
}

void LeaveSimulationMode(Project &project, EditorState &state)
{
    EditScope step(project, kEditDrawWire, LadderPlace(state));
    LeaveSimulationMode(project.model, state);
}

bool SetProjectLanguage(Project &project, const EditorState &state, int language)
{
    return SetSetting(project, state, kEditLanguage, project.model.Language, language);
}

bool SetDiagramMode(Project &project, const EditorState &state, int mode)
{
    return SetSetting(project, state, kEditDiagramMode, project.model.DiagramMode, mode);
}

bool SetCommPort(Project &project, const EditorState &state, int port)
{
    return SetSetting(project, state, kEditCommPort, project.model.CommPort, port);
}

bool SetTransferSpeed(Project &project, const EditorState &state, int speed)
{
    return SetSetting(project, state, kEditTransferSpeed, project.model.TransferSpeed, speed);
}

namespace {

// Returns whether history supplied a place. The selection moves only for ladder-view places that
// are ladder cells. Both wire ends collapse onto the new selection. A place in another view
// returns true without moving anything.
bool MoveToPlace(EditorState &state, const std::optional<EditPlace> &place)
{
    if (!place) {
        return false;
    }
    if (place->view == kLadderView && IsLadderCell(GridCell{place->row, place->column})) {
        state.selection = GridCell{place->row, place->column};
        state.wire.p0 = state.selection;
        state.wire.p1 = state.selection;
    }
    return true;
}

} // namespace

bool UndoEdit(Project &project, EditorState &state)
{
    // Undo and redo are refused while simulating, and history is left untouched.
    if (state.simulating) {
        return false;
    }
    return MoveToPlace(state, project.history.Undo(project.model));
}

bool RedoEdit(Project &project, EditorState &state)
{
    if (state.simulating) {
        return false;
    }
    return MoveToPlace(state, project.history.Redo(project.model));
}

} // namespace ziru
