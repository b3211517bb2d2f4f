// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"
#include "editor/grid_input.h"
#include "editor/popup_menus.h"
#include "model/edit_history.h"

#include <string_view>

// The ladder window's gestures on a project: each runs the editing operation of the same
// name on `project.model` as one step of the project's edit history, labelled for the
// Edit menu and placed at the selection. The window calls these, never the operations on
// the bare model, so every change it makes can be undone. Each returns what the
// operation returns.
//
// The project settings the main window offers (language, diagram symbols, port, speed)
// are set here too, one step each. Undo and Redo are refused while a simulation runs;
// they put the selection back where the step happened.
namespace ziru {

struct Project;

PopupMenuKind ContextMenuAt(Project &project, EditorState &state, GridCell clicked);
bool GridKeyDown(Project &project, EditorState &state, UserPrompt &prompt, GridKey key,
                 GridBlock block);
bool ChoosePopupItem(Project &project, EditorState &state, UserPrompt &prompt,
                     const PopupMenu &menu, int id);
bool ChangeSelection(Project &project, EditorState &state, GridCell cell);
bool StoreLineComment(Project &project, const EditorState &state, int line, std::string_view utf8);
// Where a line comment's edits are placed: the comment editor records its typing as one step
// there, open from the editor's opening to its closing, that every StoreLineComment joins.
EditPlace LineCommentPlace(int line);
void EnterSimulationMode(Project &project, EditorState &state);
void LeaveSimulationMode(Project &project, EditorState &state);

// Settings, allowed while simulating too; each returns true when the value changed. Language: 0
// English, 1 Turkish. Diagram: 0 ladder, 1 electrical symbols. Port 1..4. Speed: 1 fast, 2 normal.
bool SetProjectLanguage(Project &project, const EditorState &state, int language);
bool SetDiagramMode(Project &project, const EditorState &state, int mode);
bool SetCommPort(Project &project, const EditorState &state, int port);
bool SetTransferSpeed(Project &project, const EditorState &state, int speed);

// Undo / Redo the last step; the selection moves to where it happened when that was the
// ladder. Returns false when refused or when there is nothing to undo / redo.
bool UndoEdit(Project &project, EditorState &state);
bool RedoEdit(Project &project, EditorState &state);

// Where the selection stands, as a place of the history.
EditPlace LadderPlace(const EditorState &state);

} // namespace ziru
