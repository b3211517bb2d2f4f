// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/user_prompt.h"
#include "model/ladder_declarations.h"
#include "params/cell_entry.h"
#include "params/designer_edit.h"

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

// Whether `row` names a row of the designers (Scr…, Welcome, Menu…).
bool IsDesignerRow(std::string_view row);

// `value` is UTF-8. The result is a table cell's (CellEntryResult). Questions and the
// refusal of an insert go through `prompt`; the message of another refusal is returned for
// the caller to show.
CellEntryResult EnterDesignerValue(ProjectModel &model, std::string_view row,
                                   std::string_view column, std::string_view value,
                                   UserPrompt &prompt, bool english);

} // namespace ziru
