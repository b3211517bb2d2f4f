// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"

#include <cstdint>
#include <string>
#include <string_view>

// The operations that change the ladder program. Each acts on the selected cell of
// `state` (a contact operation on a contact column, and so on) and returns true when
// it changed the model; it refuses (returns false, model untouched) while
// `state.simulating` is set, when the selection is not a cell of the right column
// role, and when the operand is not one the menus offer. The window repaints the grid
// after any of them.
//
//   SetContact(kind, index)     place an operand (index 1..limit), a wire-through cell
//                               (kind 1, index 0) or an inverter (kind 7, index 0);
//                               the variant resets to normally open when the kind or
//                               the index changes, and is kept otherwise.
//   SetContactVariant(v)        0 also on an empty cell; 1..3 only on a cell whose kind
//                               has variants (edges not for kinds 19..22).
//   DeleteContact               kind, index, variant to 0; the link beside it stays.
//   SetLink(code)               code 0..11.
//   SetCoil(kind, index)        coil kind and index in range (SmAInt/SmBInt refused);
//                               the coil type becomes 0.
//   SetCoilType(kind, type)     stored only if the line's coil is of that kind.
//   DeleteCoil                  kind, index, type to 0.
//   InsertLine / DeleteLine     at the selected row, after message 19 / 18.
//   DeleteBlock(block)          the Delete key: every cell by its column's rule.
//   StoreLineComment            the comment editor's text (UTF-8), cut to 38 characters.
namespace ziru {

struct ProjectModel;
class UserPrompt;

bool SetContact(ProjectModel &model, const EditorState &state, std::int32_t kind,
                std::int32_t index);
bool SetContactVariant(ProjectModel &model, const EditorState &state, std::int32_t variant);
bool DeleteContact(ProjectModel &model, const EditorState &state);

bool SetLink(ProjectModel &model, const EditorState &state, std::int32_t code);

bool SetCoil(ProjectModel &model, const EditorState &state, std::int32_t kind, std::int32_t index);
bool SetCoilType(ProjectModel &model, const EditorState &state, std::int32_t kind,
                 std::int32_t type);
bool DeleteCoil(ProjectModel &model, const EditorState &state);

// Insert Line: asks message 19 (warning, Yes/No, No the default) when line 256 is not
// empty, then moves lines n..255 down by one and clears line n. Returns true when the
// lines moved.
bool InsertLineClick(ProjectModel &model, const EditorState &state, UserPrompt &prompt);
// Delete Line: asks message 18 (warning, OK/Cancel, Cancel the default), then moves
// lines n+1..256 up by one and clears line 256.
bool DeleteLineClick(ProjectModel &model, const EditorState &state, UserPrompt &prompt);

// Whether a line holds anything: a contact kind, a link code, a coil kind or a comment.
bool LineIsEmpty(const ProjectModel &model, int line);
// The last line that is not empty; 1 when every line is.
int LastUsedLine(const ProjectModel &model);

// The Delete key over a block of grid cells (clamped to the ladder cells).
bool DeleteBlock(ProjectModel &model, const EditorState &state, GridBlock block);

// The line comment editor: whether a double click opens it (comment column selected,
// not simulating), the text it starts with (UTF-8), and storing its text when it loses
// the focus. Characters Windows-1254 lacks are stored as '?'.
bool CanEditLineComment(const EditorState &state);
std::string LineCommentForEditor(const ProjectModel &model, int line);
bool StoreLineComment(ProjectModel &model, const EditorState &state, int line,
                      std::string_view utf8);

} // namespace ziru
