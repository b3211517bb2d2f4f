// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The editor's own state beside the model: where the grid's selection is, whether the
// simulation runs, the find state and the wire-drawing state. One object, owned by the
// main window, passed to every editing operation.
//
//   GridCell      a grid cell as the grid numbers it: row 0 header, rows 1..256 the
//                 ladder lines; column 0 line numbers, 1..12 as in grid_layout.h.
//   GridBlock     a block of grid cells (inclusive corners, any order), for Delete.
//   FindState     last contact / coil search and the find-pending / find-mode flags.
//   WireState     the two cells selected before (P1 the last, P0 the one before it)
//                 and whether Shift is held.
//   EditorState   all of the above plus the `simulating` flag; while it is set every
//                 editing operation refuses to act.
//
// The selection kept here is the truth for the core: the window reports every change
// of the grid's current cell through ChangeSelection (wire_drawing.h) and, after any
// operation that moves the selection (find, right click), moves the grid's current
// cell to `selection`. ChangeSelection ignores a cell equal to the current selection,
// so that echo is harmless.
namespace ziru {

struct GridCell
{
    int row = 1;
    int column = 1;
    friend bool operator==(const GridCell &, const GridCell &) = default;
};

struct GridBlock
{
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;
    static GridBlock Of(GridCell cell) { return {cell.row, cell.column, cell.row, cell.column}; }
};

struct FindState
{
    std::int32_t contactKind = 0; // last contact search; kind 0: none yet
    std::int32_t contactIndex = 0;
    std::int32_t coilKind = 0; // last coil search; kind 0: none yet
    std::int32_t coilIndex = 0;
    bool contactFindPending = false; // set by Find Contact, consumed by the next opening
    bool contactFindMode = false;    // the contact menu is open for a search
    bool coilFindPending = false;
    bool coilFindMode = false;
};

struct WireState
{
    GridCell p0{1, 1};
    GridCell p1{1, 1};
    bool shiftHeld = false;
};

struct EditorState
{
    bool simulating = false;
    GridCell selection{1, 1};
    GridCell selectionBeforeSimulation{1, 1}; // restored when the simulation ends
    FindState find;
    WireState wire;
};

// After a new project is made or a file is opened: the wire-drawing cells go back to
// (1, 1). The last searches survive.
inline void ResetAfterNewOrOpen(EditorState &state)
{
    state.wire.p0 = GridCell{1, 1};
    state.wire.p1 = GridCell{1, 1};
}

} // namespace ziru
