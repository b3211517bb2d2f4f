// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"
#include "editor/popup_menus.h"

// The grid's mouse and key events, routed to the editing operations. The window maps
// its events to these calls, then moves the grid's current cell to `state.selection`
// and repaints when a call returns true.
//
//   ContextMenuAt(model, state, clicked)   right click: a cell with non-zero row and
//                                          column becomes the selection; returns the
//                                          menu to open for the selection (none while
//                                          simulating and on the comment column). The
//                                          header row keeps the selection and opens the
//                                          menu of the selected column.
//   OpensCommentEditor(state)              double click: whether to show the comment
//                                          editor over the selected comment cell.
//   GridKeyDown(..., key, block)           F3 / F4 find again, Delete clears `block`
//                                          (the grid's selected block), Shift starts
//                                          wire drawing.
//   GridKeyUp(state, key)                  Shift released.
//   EnterSimulationMode / LeaveSimulationMode
//                                          set / clear `simulating`; entering remembers
//                                          the selection and moves it to the comment
//                                          column of the same row, leaving restores it.
namespace ziru {

struct ProjectModel;
class UserPrompt;

enum class GridKey { F3, F4, Delete, Shift };

PopupMenuKind ContextMenuAt(ProjectModel &model, EditorState &state, GridCell clicked);
bool OpensCommentEditor(const EditorState &state);
bool GridKeyDown(ProjectModel &model, EditorState &state, UserPrompt &prompt, GridKey key,
                 GridBlock block);
void GridKeyUp(EditorState &state, GridKey key);

void EnterSimulationMode(ProjectModel &model, EditorState &state);
void LeaveSimulationMode(ProjectModel &model, EditorState &state);

} // namespace ziru
