// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/line_clipboard.h"

#include "editor/edit_labels.h"
#include "editor/ladder_editing.h"
#include "editor/project_edits.h"
#include "messages/composed_messages.h"
#include "messages/user_prompt.h"
#include "model/json_ladder.h"
#include "model/project.h"

#include <algorithm>
#include <utility>

namespace ziru {

namespace {

using json::Json;

// Copies between two models, such as the parsed block and the project, or within one model when
// both are the same.
void CopyLine(ProjectModel &to, int toLine, const ProjectModel &from, int fromLine)
{
    for (int c = 1; c <= kContactColumns; ++c) {
        to.contact(c, toLine) = from.contact(c, fromLine);
        to.link(c, toLine) = from.link(c, fromLine);
    }
    to.coil(toLine) = from.coil(fromLine);
    to.lineComment(toLine) = from.lineComment(fromLine);
}

void ClearLine(ProjectModel &model, int line)
{
    for (int c = 1; c <= kContactColumns; ++c) {
        ClearContact_Link(model, c, line);
    }
    ClearCoil_Comment(model, line);
}

LadderLines ReadBlock(const Json &document, const json::ReadContext &context)
{
    if (!document.is_object()) {
        context.expected("", "an object", "nesne");
    }
    // Members other than the three listed here are checked by CheckMembers. After that, the checks
    // run in order: the format string, then that lineCount is present, then lineCount's range,
    // then the lines.
    json::CheckMembers(context, document, "", {"format", "lineCount", "lines"});
    const auto format = document.find("format");
    if (format == document.end() || !format->is_string() ||
        format->get<std::string>() != kLadderLinesFormat) {
        context.refuse("format", context.english
                                     ? "not \"" + std::string(kLadderLinesFormat) + "\""
                                     : "\"" + std::string(kLadderLinesFormat) + "\" değil");
    }
    if (!document.contains("lineCount")) {
        context.missing("lineCount");
    }
    LadderLines block;
    // lineCount must lie in 1..kLadderLines, which is what makes ParsedLines::ok() hold for any
    // block read.
    block.lineCount = json::ReadKey(context, document["lineCount"], "lineCount", 1, kLadderLines);
    block.lines = std::make_unique<ProjectModel>();
    // "lines" may be missing. The block then is lineCount empty lines, because its fresh model
    // starts empty.
    if (const auto lines = document.find("lines"); lines != document.end()) {
        json::ReadLadderLines(context, *lines, "lines", block.lineCount, *block.lines);
    }
    return block;
}

} // namespace

std::string LinesToClipboardText(const ProjectModel &model, int first, int last)
{
    first = std::clamp(first, 1, kLadderLines);
    last = std::clamp(last, 1, kLadderLines);
    if (first > last) {
        std::swap(first, last);
    }
    Json document = Json::object();
    document["format"] = kLadderLinesFormat;
    document["lineCount"] = last - first + 1;
    document["lines"] = json::WriteLadderLines(model, first, last);
    return document.dump(2) + "\n";
}

ParsedLines ParseClipboardLines(std::string_view text, bool english)
{
    ParsedLines result;
    // Parsing with exceptions off gives a discarded value for text that is not JSON, and that case
    // is handled just below.
    const Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        result.reason = english ? "not JSON text" : "JSON metni değil";
        return result;
    }
    try {
        result.block = ReadBlock(document, json::ReadContext{english});
    } catch (const json::ImportRefusal &refusal) {
        // Leaves lineCount at 0, so ok() is false and only the reason is reported.
        result.block = {};
        result.reason = refusal.message;
    }
    return result;
}

bool RoomToInsertLines(const ProjectModel &model, int line, int count)
{
    if (line < 1 || line > kLadderLines || count < 1 || count > kLadderLines) {
        return false;
    }
    for (int n = std::max(line, kLadderLines - count + 1); n <= kLadderLines; ++n) {
        if (!LineIsEmpty(model, n)) {
            return false;
        }
    }
    return true;
}

void InsertLines(ProjectModel &model, int line, const LadderLines &block)
{
    const int count = block.lineCount;
    if (line < 1 || line > kLadderLines || count < 1 || !block.lines) {
        return;
    }
    for (int n = kLadderLines; n - count >= line; --n) {
        CopyLine(model, n, model, n - count);
    }
    // Stops at the last line when the block would run past it; block line k + 1 goes to line + k.
    for (int k = 0; k < count && line + k <= kLadderLines; ++k) {
        CopyLine(model, line + k, *block.lines, k + 1);
    }
}

void DeleteLines(ProjectModel &model, int first, int last)
{
    first = std::clamp(first, 1, kLadderLines);
    last = std::clamp(last, 1, kLadderLines);
    if (first > last) {
        std::swap(first, last);
    }
    const int count = last - first + 1;
    for (int n = first; n + count <= kLadderLines; ++n) {
        CopyLine(model, n, model, n + count);
    }
    for (int n = kLadderLines - count + 1; n <= kLadderLines; ++n) {
        ClearLine(model, n);
    }
}

bool PasteLines(Project &project, EditorState &state, UserPrompt &prompt, std::string_view text)
{
    const bool english = project.model.english();
    if (state.simulating) {
        return false;
    }
    const ParsedLines parsed = ParseClipboardLines(text, english);
    if (!parsed.ok()) {
        ShowMessageText(prompt, english, PasteInvalidText(parsed.reason, english), kIconError,
                        kButtonsOk, 0);
        return false;
    }
    // The header row 0 or an out-of-range row becomes a valid line before the room check.
    const int line = std::clamp(state.selection.row, 1, kLadderLines);
    if (!RoomToInsertLines(project.model, line, parsed.block.lineCount)) {
        ShowMessageText(prompt, english, PasteNoRoomText(parsed.block.lineCount, english),
                        kIconWarning, kButtonsOk, 0);
        return false;
    }
    // Opened only after every refusal has returned, so a refused paste records no undo step. The
    // insertion made while `step` lives is the one step.
    EditScope step(project, kEditPasteLines, LadderPlace(state));
    InsertLines(project.model, line, parsed.block);
    state.selection.row = line;
    return true;
}

std::string CutLines(Project &project, EditorState &state, int first, int last)
{
    if (state.simulating) {
        return {};
    }
    // The text is taken before the lines are deleted. The caller gets it even though the model no
    // longer holds those lines.
    std::string text = LinesToClipboardText(project.model, first, last);
    EditScope step(project, kEditCutLines, LadderPlace(state));
    DeleteLines(project.model, first, last);
    // Selects the first line of the cut range, which now holds the line that followed the range.
    state.selection.row = std::clamp(std::min(first, last), 1, kLadderLines);
    return text;
}

} // namespace ziru
