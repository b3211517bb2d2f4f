// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lcd/lcd_preview.h"
#include "messages/user_prompt.h"
#include "model/ladder_declarations.h"
#include "params/designer_edit.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The menu designer's rules: per level 1..3 the password row and the item grid (a row per
// item 1..32), the five line commands and the previews. The window, `ziru show` and
// `ziru set` all edit through these functions; each call is one user gesture.
namespace ziru {

enum PasswordColumn : int {
    kPasswordActive = 0,
    kPasswordLine1,
    kPasswordLine2,
    kPasswordText,
    kPasswordRow,
    kPasswordColumn,
    kPasswordColumnCount
};

enum MenuColumn : int {
    kMenuSeqNo = 0,
    kMenuLine1,
    kMenuLine2,
    kMenuParameter,
    kMenuParamNo,
    kMenuRow,
    kMenuColumn,
    kMenuComment,
    kMenuColumnCount
};

enum class LineCommand : int { Insert, Delete, Move, MarkLast, EraseMark };

const std::vector<TableColumn> &PasswordGridColumns();
const std::vector<TableColumn> &MenuGridColumns();
const std::vector<BilingualText> &LineCommandNames();
BilingualText MenuLevelName(int level); // "Level-1" ...

bool ValidMenuItem(int level, int item);

// The items the relay shows: those before the first end-marked one (32 when none is).
int MenuItemCount(const ProjectModel &model, int level);

// Cells as the windows fill them (UTF-8). An item cell is red when the item carries the
// end mark; the password's cells show "----" / "--" while the password is off.
TableCell PasswordCell(const ProjectModel &model, int level, int column, bool english);
TableCell MenuCell(const ProjectModel &model, int level, int item, int column, bool english);

bool PasswordCellApplies(const ProjectModel &model, int level, int column);
bool MenuCellApplies(const ProjectModel &model, int level, int item, int column);

// Lists of the choice cells (Parameter, Param.No, Row, Col. of items; Row, Col. of the
// password) and the item showing the stored value.
std::vector<std::string> MenuChoiceItems(const ProjectModel &model, int level, int item,
                                         int column, bool english);
int MenuChoiceSelected(const ProjectModel &model, int level, int item, int column);
std::vector<std::string> PasswordChoiceItems(int column);
int PasswordChoiceSelected(const ProjectModel &model, int level, int column);

// Password row gestures.
EditResult FlipPasswordActive(ProjectModel &model, int level);
EditResult StorePasswordLine(ProjectModel &model, int level, int line, std::string_view cp1254);
// Every keystroke of the password editor: blanks and an empty text read as 0, padded on
// the left to four characters, upper case; refused with message 108 for a character
// outside 0-9 and A-F, and on level 3 with message 202 for B7D0..B7DF.
EditResult EnterMenuPassword(ProjectModel &model, int level, std::string_view typed);
EditResult ChoosePasswordItem(ProjectModel &model, int level, int column, int index);

// Item grid gestures.
EditResult StoreMenuLine(ProjectModel &model, int level, int item, int line,
                         std::string_view cp1254);
EditResult ChooseMenuItem(ProjectModel &model, int level, int item, int column, int index);
EditResult StoreMenuComment(ProjectModel &model, int level, int item, std::string_view cp1254);

// A line command on item `item` of `level`; Insert and Delete ask their question first
// and change nothing on No. Move takes its target row `target` (1..32).
EditResult RunLineCommand(ProjectModel &model, int level, int item, LineCommand command,
                          int target, UserPrompt &prompt, bool english);

// Items of a row 2 value whose placeholder would pass column 16 move left to end there;
// a password field on row 2 beyond column 13 moves to 13. Returns whether anything moved.
bool CorrectMenuColumns(ProjectModel &model, int level);

// Previews: the selected item with its placeholder (an end-marked item previews empty);
// the password prompt with its four-character field when the password is active.
LcdPreview MenuItemPreview(const ProjectModel &model, int level, int item);
LcdPreview PasswordPreview(const ProjectModel &model, int level);

} // namespace ziru
