// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"

#include <cstdint>

// Selection changes and wire drawing with Shift. The window calls:
//
//   ChangeSelection(model, state, cell)   on every change of the grid's current cell
//                                         (arrow keys, Page Up/Down, mouse). While Shift
//                                         is held and no simulation runs, the move adds
//                                         wire: empty contact cells on the row become
//                                         wire-through cells and link codes gain the
//                                         sides the path joins. Then P0 takes P1, P1
//                                         and the selection take the cell. Returns true
//                                         when the model changed. A cell equal to the
//                                         current selection, or outside rows 1..256 and
//                                         columns 1..12, is ignored.
//   SetShiftHeld(state, held)             Shift pressed / released in the grid.
//   GridFocusChanged(state)               the grid gained or lost the focus: Shift
//                                         counts as released.
//   BlockSelectionAllowed(state)          false while Shift is held: the grid then
//                                         selects single cells only.
//
// Moving the selection never changes the coil or a non-empty contact; link codes only
// ever gain sides.
namespace ziru {

struct ProjectModel;

bool ChangeSelection(ProjectModel &model, EditorState &state, GridCell cell);
void SetShiftHeld(EditorState &state, bool held);
void GridFocusChanged(EditorState &state);
bool BlockSelectionAllowed(const EditorState &state);

// Link code rules, exposed for tests and for any tool that draws wires: the code with
// side L / R / U / D added, as the wire-drawing step does it (0 stays 0: an empty link
// cell is only ever filled by the rules that look at the cell before).
std::int32_t LinkWithLeft(std::int32_t code);
std::int32_t LinkWithRight(std::int32_t code);
std::int32_t LinkWithUp(std::int32_t code);
std::int32_t LinkWithDown(std::int32_t code);

} // namespace ziru
