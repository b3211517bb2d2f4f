// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ladder_editing.h"

#include "editor/grid_layout.h"
#include "messages/user_prompt.h"
#include "model/ladder_declarations.h"
#include "model/operands.h"
#include "model/project.h"
#include "model/text_codec.h"

#include <algorithm>

namespace ziru {

namespace {

// Ladder lines are numbered from 1 to kLadderLines; row 0 is the header row and is never a line.
bool ValidLine(int line)
{
    return line >= 1 && line <= kLadderLines;
}

// The contact cell of the selection, or null when the selection is elsewhere.
LadderCell *SelectedContact(ProjectModel &model, const EditorState &state)
{
    // ContactColumnOf gives 0 for a link, coil, comment or number column, so every other selection
    // yields null here.
    const int column = ContactColumnOf(state.selection.column);
    if (state.simulating || column == 0 || !ValidLine(state.selection.row)) {
        return nullptr;
    }
    return &model.contact(column, state.selection.row);
}

LadderCell *SelectedCoil(ProjectModel &model, const EditorState &state)
{
    if (state.simulating || !ValidLine(state.selection.row)) {
        return nullptr;
    }
    return &model.coil(state.selection.row);
}

bool IsPlaceableContact(std::int32_t kind, std::int32_t index)
{
    // Wire-through and inverter cells carry no operand, so they accept only index 0. Every other
    // kind needs an index from 1 up to its own limit, which makes index 0 invalid for them.
    if (kind == kWire || kind == kInverter) {
        return index == 0;
    }
    return index >= 1 && index <= ContactIndexLimit(kind);
}

bool IsPlaceableCoil(std::int32_t kind, std::int32_t index)
{
    // This input index is refused for either relay kind, even though it lies inside the index
    // limit.
    if ((kind == kSmA || kind == kSmB) && index == kSmInt) {
        return false; // offered disabled: the relay has no such input
    }
    return index >= 1 && index <= CoilIndexLimit(kind);
}

// Copies a whole line within one model: the five contacts with their links, the coil and the
// comment. The line-move loops below depend on the order in which lines are copied.
void CopyLine(ProjectModel &model, int from, int to)
{
    for (int c = 1; c <= kContactColumns; ++c) {
        model.contact(c, to) = model.contact(c, from);
        model.link(c, to) = model.link(c, from);
    }
    model.coil(to) = model.coil(from);
    model.lineComment(to) = model.lineComment(from);
}

void ClearLine(ProjectModel &model, int line)
{
    for (int c = 1; c <= kContactColumns; ++c) {
        ClearContact_Link(model, c, line);
    }
    ClearCoil_Comment(model, line);
}

// Clears one cell by its column's role. Number and Outside columns are left alone, which is how
// DeleteBlock skips the line-number column.
void ClearGridCell(ProjectModel &model, int row, int column)
{
    switch (ColumnRoleOf(column)) {
    case ColumnRole::Contact:
        model.contact(ContactColumnOf(column), row).clear();
        break;
    case ColumnRole::Link:
        model.link(LinkColumnOf(column), row) = 0;
        break;
    case ColumnRole::Coil:
        model.coil(row).clear();
        break;
    case ColumnRole::Comment:
        model.lineComment(row).clear();
        break;
    case ColumnRole::Number:
    case ColumnRole::Outside:
        break;
    }
}

} // namespace

bool SetContact(ProjectModel &model, const EditorState &state, std::int32_t kind,
                std::int32_t index)
{
    LadderCell *cell = SelectedContact(model, state);
    if (cell == nullptr || !IsPlaceableContact(kind, index)) {
        return false;
    }
    // The variant is reset only when the operand changes. Placing the same kind and index again
    // keeps, for example, an edge variant already chosen.
    if (cell->Kind != kind || cell->Index != index) {
        cell->Variant = kNormallyOpen;
    }
    // Applies even when the operand is unchanged, so a wire or inverter cell never keeps a stale
    // variant.
    if (kind == kWire || kind == kInverter) {
        cell->Variant = kNormallyOpen; // these cells carry no variant
    }
    cell->Kind = kind;
    cell->Index = index;
    return true;
}

bool SetContactVariant(ProjectModel &model, const EditorState &state, std::int32_t variant)
{
    LadderCell *cell = SelectedContact(model, state);
    // The range check comes first: any variant outside 0..kFallingEdge is refused before the cell
    // is looked at.
    if (cell == nullptr || variant < 0 || variant > kFallingEdge) {
        return false;
    }
    // Normally open is accepted on any contact cell, even an empty one.
    if (variant == kNormallyOpen) {
        cell->Variant = kNormallyOpen;
        return true;
    }
    // Other variants need an occupied cell whose kind has that many variants. If
    // ContactVariantCount gives 2, only variant 1 passes here.
    if (cell->empty() || variant >= ContactVariantCount(cell->Kind)) {
        return false;
    }
    cell->Variant = variant;
    return true;
}

bool DeleteContact(ProjectModel &model, const EditorState &state)
{
    LadderCell *cell = SelectedContact(model, state);
    if (cell == nullptr) {
        return false;
    }
    // Only the contact cell is cleared; the link code beside it in the same column is kept.
    cell->clear();
    return true;
}

bool SetLink(ProjectModel &model, const EditorState &state, std::int32_t code)
{
    const int column = LinkColumnOf(state.selection.column);
    // Link codes run from 0 to 11; 0 is the value ClearGridCell stores for a cleared link.
    if (state.simulating || column == 0 || !ValidLine(state.selection.row) || code < 0 ||
        code > 11) {
        return false;
    }
    model.link(column, state.selection.row) = code;
    return true;
}

bool SetCoil(ProjectModel &model, const EditorState &state, std::int32_t kind, std::int32_t index)
{
    LadderCell *coil = SelectedCoil(model, state);
    if (coil == nullptr || !IsPlaceableCoil(kind, index)) {
        return false;
    }
    coil->Kind = kind;
    coil->Index = index;
    // The coil type is reset on every placement, even when the same operand is placed again.
    // SetContact instead keeps the variant in that case.
    coil->Variant = 0;
    return true;
}

bool SetCoilType(ProjectModel &model, const EditorState &state, std::int32_t kind,
                 std::int32_t type)
{
    LadderCell *coil = SelectedCoil(model, state);
    // The type is stored only when the line's coil already has this kind and the type is within
    // that kind's count. A menu for another coil kind therefore cannot change it.
    if (coil == nullptr || coil->Kind != kind || !IsCoilKind(kind) || type < 0 ||
        type >= CoilTypeCount(kind)) {
        return false;
    }
    coil->Variant = type;
    return true;
}

bool DeleteCoil(ProjectModel &model, const EditorState &state)
{
    LadderCell *coil = SelectedCoil(model, state);
    if (coil == nullptr) {
        return false;
    }
    coil->clear();
    return true;
}

bool LineIsEmpty(const ProjectModel &model, int line)
{
    if (!ValidLine(line)) {
        return true;
    }
    for (int c = 1; c <= kContactColumns; ++c) {
        // A line counts as used by a nonzero contact kind or link code. A contact's index or
        // variant alone is not looked at.
        if (model.contact(c, line).Kind != 0 || model.link(c, line) != 0) {
            return false;
        }
    }
    return model.coil(line).Kind == 0 && model.lineComment(line).empty();
}

int LastUsedLine(const ProjectModel &model)
{
    for (int line = kLadderLines; line > 1; --line) {
        if (!LineIsEmpty(model, line)) {
            return line;
        }
    }
    return 1;
}

bool InsertLineClick(ProjectModel &model, const EditorState &state, UserPrompt &prompt)
{
    const int line = state.selection.row;
    if (state.simulating || !ValidLine(line)) {
        return false;
    }
    // The question is asked only when the last line holds content, because the shift would drop
    // it. The lines move only when the prompt returns 1.
    if (!LineIsEmpty(model, kLadderLines) &&
        ShowMessageByNumber(prompt, model.english(), MessageId::kInsertLineQuestion, kIconWarning,
                            kButtonsYesNo, 1) != 1) {
        return false;
    }
    for (int i = kLadderLines - 1; i >= line; --i) {
        CopyLine(model, i, i + 1);
    }
    ClearLine(model, line);
    return true;
}

bool DeleteLineClick(ProjectModel &model, const EditorState &state, UserPrompt &prompt)
{
    const int line = state.selection.row;
    if (state.simulating || !ValidLine(line)) {
        return false;
    }
    // Unlike Insert Line, the question is asked every time, even for an empty line.
    if (ShowMessageByNumber(prompt, model.english(), MessageId::kDeleteLineQuestion, kIconWarning,
                            kButtonsOkCancel, 1) != 1) {
        return false;
    }
    for (int i = line; i < kLadderLines; ++i) {
        CopyLine(model, i + 1, i);
    }
    ClearLine(model, kLadderLines);
    return true;
}

bool DeleteBlock(ProjectModel &model, const EditorState &state, GridBlock block)
{
    if (state.simulating) {
        return false;
    }
    // Corners may come in either order and are clamped to ladder rows and columns 1..12. For
    // example, top 300 and bottom 0 give rows 1..256. A block lying wholly in row 0 gives top 1
    // and bottom 0, so no cell is visited.
    const int top = std::max(1, std::min(block.top, block.bottom));
    const int bottom = std::min(kLadderLines, std::max(block.top, block.bottom));
    const int left = std::max(1, std::min(block.left, block.right));
    const int right = std::min(kCommentGridColumn, std::max(block.left, block.right));
    // Set once any cell is visited, even if that cell was already empty.
    bool acted = false;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            ClearGridCell(model, row, column);
            acted = true;
        }
    }
    return acted;
}

bool CanEditLineComment(const EditorState &state)
{
    return !state.simulating && IsCommentColumn(state.selection.column) &&
           ValidLine(state.selection.row);
}

std::string LineCommentForEditor(const ProjectModel &model, int line)
{
    // The model stores Windows-1254 bytes, and the editor receives them as UTF-8. A line out of
    // range gives empty text.
    return ValidLine(line) ? Cp1254ToUtf8(model.lineComment(line).view()) : std::string();
}

bool StoreLineComment(ProjectModel &model, const EditorState &state, int line,
                      std::string_view utf8)
{
    // The line is passed in rather than taken from the selection, so the comment can be stored
    // after the selection has moved.
    if (state.simulating || !ValidLine(line)) {
        return false;
    }
    // One Windows-1254 byte per character, so the capacity cut is a cut to 38 characters.
    model.lineComment(line).assign(Utf8ToCp1254(utf8));
    return true;
}

} // namespace ziru
