// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"

#include <memory>
#include <string>
#include <string_view>

// The clipboard of ladder lines. Copy writes a block of lines (contacts, links, coils and
// line comments; the operands' own comments stay with the operands) as JSON text:
//
//   {"format": "ziru-ladder-lines", "lineCount": 3,
//    "lines": [{"line": 1, "contacts": [...], "links": [...], "coil": ..., "comment": ...}]}
//
// "lines" has the project file's JSON form for the ladder, numbered from 1 within the
// block; empty lines are left out, "lineCount" keeps the block's length. The window puts
// the text on the system clipboard under kLadderLinesMimeType and as plain text, so a
// block moves between editor processes and through text files.
//
// Paste inserts the block before a line, moving the lines below down; it is refused when
// lines holding content would be pushed past line 256, and a text that is not a block of
// lines is refused with the reason. Paste and Cut are one undo step each.
namespace ziru {

struct Project;
struct ProjectModel;
class UserPrompt;

constexpr std::string_view kLadderLinesMimeType = "application/x-ziru-ladder-lines";
constexpr std::string_view kLadderLinesFormat = "ziru-ladder-lines";

// A parsed block: lines 1..lineCount of `lines` hold it.
struct LadderLines
{
    int lineCount = 0;
    std::unique_ptr<ProjectModel> lines;
};

struct ParsedLines
{
    LadderLines block;  // lineCount 0 when refused
    std::string reason; // why the text was refused, in the language asked
    bool ok() const { return block.lineCount > 0; }
};

// Lines first..last (clamped to 1..256, in either order) as clipboard text.
std::string LinesToClipboardText(const ProjectModel &model, int first, int last);
ParsedLines ParseClipboardLines(std::string_view text, bool english);

// Whether `count` lines inserted before `line` push no line holding content past 256.
bool RoomToInsertLines(const ProjectModel &model, int line, int count);
// The bare operations: insert the block before `line` (the caller has checked the room),
// and delete lines first..last moving the lines below up.
void InsertLines(ProjectModel &model, int line, const LadderLines &block);
void DeleteLines(ProjectModel &model, int first, int last);

// The window's gestures. Paste inserts before the selected line and selects the first
// pasted line; a refusal is shown through `prompt` and changes nothing. Cut returns the
// lines' text for the clipboard and deletes them as Delete Line does, without its
// question. Both refuse while simulating.
bool PasteLines(Project &project, EditorState &state, UserPrompt &prompt, std::string_view text);
std::string CutLines(Project &project, EditorState &state, int first, int last);

} // namespace ziru
