// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ladder_find.h"

#include "editor/grid_layout.h"
#include "editor/wire_drawing.h"
#include "messages/user_prompt.h"
#include "model/ladder_declarations.h"

#include <algorithm>

namespace ziru {

namespace {

// Every contact cell once, and a little beyond, so that the search comes back to the
// cell it started from.
constexpr int kContactVisits = 1283;
// Starting from the row after the selection, 256 visits reach every row, and the selected row
// comes last.
constexpr int kCoilVisits = 259;

int NextRow(int row)
{
    // Wraps after the last line: 256 goes to 1 and 5 goes to 6, for rows 1..kLadderLines.
    return row % kLadderLines + 1;
}

int SelectedRow(const EditorState &state)
{
    return std::clamp(state.selection.row, 1, kLadderLines);
}

bool Matches(const LadderCell &cell, std::int32_t kind, std::int32_t index)
{
    return cell.Kind == kind && cell.Index == index;
}

} // namespace

void BeginFindContact(EditorState &state)
{
    if (!state.simulating) {
        state.find.contactFindPending = true;
    }
}

void BeginFindCoil(EditorState &state)
{
    if (!state.simulating) {
        state.find.coilFindPending = true;
    }
}

bool FindNextContact(ProjectModel &model, EditorState &state, UserPrompt &prompt,
                     std::int32_t kind, std::int32_t index)
{
    if (state.simulating) {
        return false;
    }
    int row = SelectedRow(state);
    const int gridColumn = std::clamp(state.selection.column, 1, kCommentGridColumn);
    // Gives the contact column after the selected grid column. Grid 1 (contact 1) and grid 2 (link
    // 1) both give 2, and grid 3 gives 3. Grid 9 (contact 5) and the coil or comment columns give
    // 6 or more, which wraps to contact 1 of the next row, so the selected contact is checked
    // last.
    int column = (gridColumn - 1) / 2 + 2;
    if (column > kContactColumns) {
        column = 1;
        row = NextRow(row);
    }
    for (int visit = 0; visit < kContactVisits; ++visit) {
        // Only kind and index are compared; the contact variant does not affect a match.
        if (Matches(model.contact(column, row), kind, index)) {
            ChangeSelection(model, state, GridCell{row, GridColumnOfContact(column)});
            return true;
        }
        if (++column > kContactColumns) {
            column = 1;
            row = NextRow(row);
        }
    }
    ShowMessageByNumber(prompt, model.english(), MessageId::kContactNotFound, kIconInformation,
                        kButtonsOk, 0);
    return false;
}

bool FindNextCoil(ProjectModel &model, EditorState &state, UserPrompt &prompt, std::int32_t kind,
                  std::int32_t index)
{
    if (state.simulating) {
        return false;
    }
    // The scan starts at the row after the selection, so the selected line's own coil is checked
    // after all the others.
    int row = NextRow(SelectedRow(state));
    for (int visit = 0; visit < kCoilVisits; ++visit) {
        if (Matches(model.coil(row), kind, index)) {
            ChangeSelection(model, state, GridCell{row, kCoilGridColumn});
            return true;
        }
        row = NextRow(row);
    }
    ShowMessageByNumber(prompt, model.english(), MessageId::kCoilNotFound, kIconInformation,
                        kButtonsOk, 0);
    return false;
}

bool FindContactAgain(ProjectModel &model, EditorState &state, UserPrompt &prompt)
{
    // Kind 0 means there is no operand to look for. The call returns false without showing any
    // message.
    if (state.find.contactKind == 0) {
        return false;
    }
    return FindNextContact(model, state, prompt, state.find.contactKind, state.find.contactIndex);
}

bool FindCoilAgain(ProjectModel &model, EditorState &state, UserPrompt &prompt)
{
    if (state.find.coilKind == 0) {
        return false;
    }
    return FindNextCoil(model, state, prompt, state.find.coilKind, state.find.coilIndex);
}

} // namespace ziru
