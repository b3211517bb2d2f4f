// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"

#include <cstdint>

// Finding the next use of a contact or coil operand (File > Find Contact / Find Coil,
// F3 and F4). A hit moves `state.selection` (through ChangeSelection, like any
// selection change) and returns true; a miss shows message 204 / 205 (information, OK)
// and leaves the selection. Refused while simulating.
//
//   BeginFindContact / BeginFindCoil   File menu: set the find-pending flag; the window
//                                      then opens the contact / coil menu at the mouse
//                                      position moved kFindMenuOffset up and left.
//   FindNextContact(kind, index)       scans from the contact column after the
//                                      selection, row by row, wrapping, 1283 cells.
//   FindNextCoil(kind, index)          scans from the row after the selection, 259 rows.
//   FindContactAgain / FindCoilAgain   F3 / F4 with the last search; nothing if none.
namespace ziru {

struct ProjectModel;
class UserPrompt;

void BeginFindContact(EditorState &state);
void BeginFindCoil(EditorState &state);

bool FindNextContact(ProjectModel &model, EditorState &state, UserPrompt &prompt,
                     std::int32_t kind, std::int32_t index);
bool FindNextCoil(ProjectModel &model, EditorState &state, UserPrompt &prompt, std::int32_t kind,
                  std::int32_t index);

bool FindContactAgain(ProjectModel &model, EditorState &state, UserPrompt &prompt);
bool FindCoilAgain(ProjectModel &model, EditorState &state, UserPrompt &prompt);

} // namespace ziru
