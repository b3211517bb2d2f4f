// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lcd/designer_edit.h"
#include "messages/user_prompt.h"
#include "model/ladder_declarations.h"

#include <optional>
#include <string>
#include <string_view>

// Entering a value into the screen or menu designer as text, the way `ziru set` does:
// the row names a page, a screen, the welcome screen's settings, a menu item or a menu
// level's password; the column is the English header or setting name; the value is what
// the cell shows after the edit (or a line command). Each entry is the window's gesture
// with its rules, refusals and questions.
//   Scr5.2/COLUMN   screen 5, page 2 (Scr0.1 .. Scr0.4: the welcome screen)
//   Scr5/Loops, Scr5/LC, Scr5/Ladder Comment
//   Welcome/Flashing ON time, Welcome/Flashing OFF time, Welcome/I/O States Screen Backlight
//   Menu2.7/COLUMN  level 2, item 7; Seq.No takes the line commands ("Move Line 12")
//   Menu3/COLUMN    level 3's password row
namespace ziru {

struct DesignerEntryResult
{
    enum class Status { Done, Usage, Refused, Ignored };
    Status status = Status::Done;
    std::string reason;                   // Usage, Ignored
    MessageId message = MessageId::kNone; // Refused
    // Done: what the cell shows when that is not the value given (a line cut to the LCD's
    // width, a column moved left so that the value fits).
    std::optional<std::string> stored;
};

// Whether `row` names a row of the designers (Scr…, Welcome, Menu…).
bool IsDesignerRow(std::string_view row);

// `value` is UTF-8. Questions and the refusal of an insert go through `prompt`; the
// message of a refusal is returned for the caller to show.
DesignerEntryResult EnterDesignerValue(ProjectModel &model, std::string_view row,
                                       std::string_view column, std::string_view value,
                                       UserPrompt &prompt, bool english);

} // namespace ziru
