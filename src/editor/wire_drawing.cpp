// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/wire_drawing.h"

#include "editor/grid_layout.h"
#include "model/ladder_declarations.h"
#include "model/operands.h"

namespace ziru {

namespace {

// One rewrite of a link code: a cell holding `from` becomes `to` when the table's side is added.
struct SideRule
{
    std::int32_t from;
    std::int32_t to;
};

// Returns the `to` of the first rule whose `from` equals the code, else the code unchanged; with
// kAddLeft, 6 becomes 5, while 0 and 7 stay as they are.
std::int32_t Apply(std::int32_t code, const SideRule (&rules)[4])
{
    for (const auto &rule : rules) {
        if (code == rule.from) {
            return rule.to;
        }
    }
    return code;
}

constexpr SideRule kAddLeft[4] = {{4, 7}, {6, 5}, {9, 2}, {11, 3}};
constexpr SideRule kAddRight[4] = {{5, 7}, {6, 4}, {8, 2}, {10, 3}};
constexpr SideRule kAddUp[4] = {{1, 3}, {2, 7}, {8, 5}, {9, 4}};
constexpr SideRule kAddDown[4] = {{1, 2}, {3, 7}, {10, 5}, {11, 4}};

// The link cell at (link column, line), or null outside the arrays.
Int32Le *LinkAt(ProjectModel &model, int linkColumn, int line)
{
    if (linkColumn < 1 || linkColumn > kLinkColumns || line < 1 || line > kLadderLines) {
        return nullptr;
    }
    return &model.link(linkColumn, line);
}

// Sets a link cell and tells whether that changed it.
bool Store(Int32Le &cell, std::int32_t code)
{
    // Comparing first means only a real difference counts as a change, so retracing an existing
    // wire reports nothing.
    if (cell == code) {
        return false;
    }
    cell = code;
    return true;
}

// N is a contact cell on P1's row.
bool DrawOntoContact(ProjectModel &model, GridCell n, GridCell p1, GridCell p0)
{
    // N is the newly selected cell, P1 the one before it and P0 the one before that; P0 tells from
    // which direction the path arrived at P1.
    const int r = n.row, c = n.column, r0 = p0.row, c0 = p0.column, c1 = p1.column;
    bool changed = false;
    LadderCell &contact = model.contact(ContactColumnOf(c), r);
    // Only an empty contact becomes wire; any other contact is left untouched.
    if (contact.Kind == kEmpty) {
        contact.clear();
        contact.Kind = kWire;
        changed = true;
    }
    if (c + 1 == c1) { // P1 is the link cell just right of N: it gains L
        if (Int32Le *link = LinkAt(model, LinkColumnOf(c1), r)) {
            std::int32_t code = *link;
            // An empty link cell takes a fresh code chosen by where P0 lies (a row above, a row
            // below, or two grid columns right of N for a straight run); a later matching test
            // overrides an earlier one, and with none the cell stays 0.
            if (code == 0) {
                if (r == r0 + 1)
                    code = 10;
                if (r + 1 == r0)
                    code = 8;
                if (c + 2 == c0)
                    code = 1;
            } else {
                // A link cell that already holds a code only gains a side, through the rule table.
                code = Apply(code, kAddLeft);
            }
            changed |= Store(*link, code);
        }
    }
    if (c == c1 + 1) { // P1 is the link cell just left of N: it gains R
        if (Int32Le *link = LinkAt(model, LinkColumnOf(c1), r)) {
            std::int32_t code = *link;
            // Mirror of the case above, with P1 to the left of N: P0 two columns left of N gives
            // the straight code.
            if (code == 0) {
                if (r == r0 + 1)
                    code = 11;
                if (r + 1 == r0)
                    code = 9;
                if (c == c0 + 2)
                    code = 1;
            } else {
                code = Apply(code, kAddRight);
            }
            changed |= Store(*link, code);
        }
    }
    return changed;
}

bool DrawOntoLink(ProjectModel &model, GridCell n, GridCell p1, GridCell p0)
{
    const int r = n.row, c = n.column, r0 = p0.row, c0 = p0.column;
    const int r1 = p1.row, c1 = p1.column;
    const int l = LinkColumnOf(c);
    bool changed = false;

    Int32Le &self = model.link(l, r);
    // N's own link cell is only extended, never filled when empty; it gains the side that faces
    // P1, whichever of the four neighbours P1 is.
    if (self != 0) {
        std::int32_t code = self;
        if (r == r1 + 1)
            code = Apply(code, kAddUp);
        if (r + 1 == r1)
            code = Apply(code, kAddDown);
        if (c == c1 + 1)
            code = Apply(code, kAddLeft);
        if (c + 1 == c1)
            code = Apply(code, kAddRight);
        changed |= Store(self, code);
    }
    if (r + 1 == r1) { // N one row above P1: the cell of column l on P1's row gains U
        if (Int32Le *below = LinkAt(model, l, r1)) {
            std::int32_t code = *below;
            // For example, with N at row 4, P1 at row 5 and P0 at row 6 in the same column, r + 2
            // == r0 holds, so an empty cell on P1's row becomes 6.
            if (code == 0) {
                if (c == c0 + 1)
                    code = 10;
                if (c + 1 == c0)
                    code = 11;
                if (r + 2 == r0)
                    code = 6;
            } else {
                code = Apply(code, kAddUp);
            }
            changed |= Store(*below, code);
        }
    }
    if (r == r1 + 1) { // N one row below P1: the cell of column l on P1's row gains D
        if (Int32Le *above = LinkAt(model, l, r1)) {
            std::int32_t code = *above;
            if (code == 0) {
                if (c == c0 + 1)
                    code = 8;
                if (c + 1 == c0)
                    code = 9;
                if (r == r0 + 2)
                    code = 6;
            } else {
                code = Apply(code, kAddDown);
            }
            changed |= Store(*above, code);
        }
    }
    return changed;
}

// The last link column on N's row is updated, whatever column P1 is in; an empty cell takes 1 when
// P0 sits in the last contact column, otherwise a code from P0 being a row above or below.
bool DrawOntoCoil(ProjectModel &model, GridCell n, GridCell p0)
{
    const int r = n.row, r0 = p0.row, c0 = p0.column;
    Int32Le &link = model.link(kLinkColumns, r);
    std::int32_t code = link;
    if (code == 0) {
        if (c0 == GridColumnOfContact(kContactColumns)) {
            code = 1;
        } else if (r == r0 + 1) {
            code = 11;
        } else if (r + 1 == r0) {
            code = 9;
        }
    } else {
        code = Apply(code, kAddRight);
    }
    return Store(link, code);
}

bool DrawWire(ProjectModel &model, GridCell n, GridCell p1, GridCell p0)
{
    // Contact cells take wire only on a step along P1's row; a vertical move onto a contact
    // changes nothing, and other column roles never draw.
    switch (ColumnRoleOf(n.column)) {
    case ColumnRole::Contact:
        return n.row == p1.row && DrawOntoContact(model, n, p1, p0);
    case ColumnRole::Link:
        return DrawOntoLink(model, n, p1, p0);
    case ColumnRole::Coil:
        return DrawOntoCoil(model, n, p0);
    default:
        return false;
    }
}

} // namespace

// These wrappers use the same tables the drawing uses, so tests check exactly the rules that are
// applied to the model.
std::int32_t LinkWithLeft(std::int32_t code)
{
    return Apply(code, kAddLeft);
}
std::int32_t LinkWithRight(std::int32_t code)
{
    return Apply(code, kAddRight);
}
std::int32_t LinkWithUp(std::int32_t code)
{
    return Apply(code, kAddUp);
}
std::int32_t LinkWithDown(std::int32_t code)
{
    return Apply(code, kAddDown);
}

bool ChangeSelection(ProjectModel &model, EditorState &state, GridCell cell)
{
    if (cell == state.selection || !IsLadderCell(cell)) {
        return false; // fixed cells are never selected
    }
    bool changed = false;
    // Drawing happens before P0 and P1 shift, so the rules see the two previous cells; during a
    // simulation the selection still moves but the model is left alone.
    if (state.wire.shiftHeld && !state.simulating) {
        changed = DrawWire(model, cell, state.wire.p1, state.wire.p0);
    }
    // The trail advances even when nothing was drawn, so pressing Shift later starts from the last
    // two selected cells.
    state.wire.p0 = state.wire.p1;
    state.wire.p1 = cell;
    state.selection = cell;
    return changed;
}

void SetShiftHeld(EditorState &state, bool held)
{
    state.wire.shiftHeld = held;
}

void GridFocusChanged(EditorState &state)
{
    // A Shift release that happens while the grid lacks the focus is never reported, so it is
    // cleared here to keep a stuck Shift from drawing wire.
    state.wire.shiftHeld = false;
}

bool BlockSelectionAllowed(const EditorState &state)
{
    return !state.wire.shiftHeld;
}

} // namespace ziru
