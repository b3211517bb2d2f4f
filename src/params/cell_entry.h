// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/param_table.h"

#include <optional>
#include <string>
#include <string_view>

// Entering a cell's value as text, the way `ziru set` does: the value is what the cell
// shows after the edit (in English), turned into what a user would type or choose in the
// window and passed through the table's edit function.
namespace ziru {

struct CellEntryResult
{
    enum class Status {
        Done,    // stored or already so; `message` may hold a warning
        Usage,   // the value is not something the cell can show; `reason` says why
        Refused, // the edit function refused it; `message` holds its error
        Ignored, // the window would ignore the gesture; `reason` says why
    };
    Status status = Status::Done;
    std::string reason; // Usage, Ignored; Refused without a message: why
    std::optional<EditMessage> message;
    // Done: what the cell shows after the edit when that is not the value asked for (a
    // column corrected to fit the line, a text cut to its capacity, a character the code
    // page lacks, an empty number stored as 0); empty otherwise.
    std::string stored = {};
};

// Whether a cell that shows `shown` holds the value `asked` was: the same text but for the
// case of ASCII letters and the blanks around it, or the same number ("2.5" and "2.50",
// "1:30" and "01:30"). An empty value is no number.
bool SameCellValue(std::string_view asked, std::string_view shown);

// Sets `result.stored` to `shown` when a Done result's cell does not show `asked`.
void NoteStoredValue(CellEntryResult &result, std::string_view asked, std::string shown);

// The number editor's digits for `value` written as the cell shows it ("12.34", "01:30",
// "2.5" completed to "250"); nothing when the value has other characters or more digits
// than the mask admits.
std::optional<std::string> DigitsForMask(std::string_view value, const NumberMask &mask);

// A number with more digits than the cell's mask, or a sign the mask lacks, is a value the
// cell refuses (with the edit function's message when its rules have one), not a wrong use:
// only a value that is no number of the cell's form is Usage.
CellEntryResult EnterCellValue(const ParamTable &table, ProjectModel &model, int row, int column,
                               std::string_view value);

// Runs the row command whose English name is `value` ("Insert State"); its questions and
// messages go through `prompt`. Refused carries no message (the command showed it);
// Ignored says that the user answered No.
CellEntryResult EnterRowCommand(const ParamTable &table, ProjectModel &model, int row,
                                std::string_view value, UserPrompt &prompt, bool english);

// Chooses the item whose English text is `value` in the table's setting `setting`.
CellEntryResult EnterSettingValue(const ParamTable &table, ProjectModel &model, int setting,
                                  std::string_view value);

// The project's own settings outside the tables, as the main window's menus set them:
// "Language" (also "Project/Language") takes "English" or "Türkçe" ("Turkish", "en" and
// "tr" too).
bool IsProjectSetting(std::string_view row, std::string_view column);
CellEntryResult EnterProjectSetting(ProjectModel &model, std::string_view column,
                                    std::string_view value);

// Enters `value` where `row` and `column` point in the registered tables: a cell by its
// row's name (column 0) and its column's English header, a row command by the row and its
// name column, a setting by its key alone (an empty row: "DaylightSaving") or with its row
// ("SmA/Retentive"), or a project setting. A name that points nowhere is Usage; its reason
// suggests the nearest row, or lists the table's columns.
CellEntryResult EnterTableValue(ProjectModel &model, std::string_view row, std::string_view column,
                                std::string_view value, UserPrompt &prompt, bool english);

} // namespace ziru
