// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/cell_entry.h"

#include "model/ladder_declarations.h"

#include "params/name_compare.h"
#include "params/table_registry.h"

#include <algorithm>
#include <memory>

namespace ziru {

namespace {

// Returns true for empty text, because all_of holds on an empty range. NumberValue and
// DigitsForMask rely on this to accept an empty whole or fraction part.
bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The first `count` characters of a UTF-8 text.
std::string_view FirstCharacters(std::string_view utf8, int count)
{
    // Steps over one lead byte, then over any continuation bytes (10xxxxxx), so each pass takes
    // one whole character. With count 2, "Türkçe" yields "Tü", which is three bytes. A text with
    // fewer characters is returned whole.
    std::size_t i = 0;
    for (int n = 0; n < count && i < utf8.size(); ++n) {
        ++i;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) {
            ++i;
        }
    }
    return utf8.substr(0, i);
}

// Quotes each English text and joins them with ", ": {"OFF", "ON"} gives "'OFF', 'ON'". An empty
// list gives an empty string.
std::string ItemList(const std::vector<BilingualText> &items)
{
    std::string list;
    for (const BilingualText &item : items) {
        list += list.empty() ? "" : ", ";
        list += "'" + std::string(item.english) + "'";
    }
    return list;
}

// Returns the index of the first item whose English text matches by SameItemText, or -1 when none
// does or the list is empty.
int FindItem(const std::vector<BilingualText> &items, std::string_view value)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (SameItemText(items[i].english, value)) {
            return int(i);
        }
    }
    return -1;
}

CellEntryResult Usage(std::string reason)
{
    return {CellEntryResult::Status::Usage, std::move(reason), std::nullopt};
}

// Only Refused and Ignored are told apart. Every other status becomes Done and keeps the edit's
// message as a possible warning. `ignoredReason` is used only for Ignored.
CellEntryResult FromEdit(const EditResult &result, std::string ignoredReason)
{
    switch (result.status) {
    case EditStatus::Refused:
        return {CellEntryResult::Status::Refused, {}, result.message};
    case EditStatus::Ignored:
        return {CellEntryResult::Status::Ignored, std::move(ignoredReason), std::nullopt};
    default:
        return {CellEntryResult::Status::Done, {}, result.message};
    }
}

std::string CellName(const ParamTable &table, int row, int column)
{
    return table.rowName(row) + "/" + table.header(column, true);
}

// A toggle flips only while the cell shows another text than the one asked for; a
// stored value outside 0/1 (a damaged file) takes a second flip.
CellEntryResult EnterToggle(const ParamTable &table, ProjectModel &model, int row, int column,
                            std::string_view value)
{
    // The column index is taken as valid here; EnterCellValue has already checked its range.
    const TableColumn &col = table.columns()[std::size_t(column)];
    // A toggle's items are fixed for the whole column, unlike a choice, whose items are asked of
    // each row.
    const int wanted = FindItem(col.items, value);
    if (wanted < 0) {
        return Usage(CellName(table, row, column) + " takes " + ItemList(col.items));
    }
    const std::string_view wantedText = col.items[std::size_t(wanted)].english;
    // The reason is built once, up front, because both the chooser path and the flip path may
    // report Ignored with it.
    std::string reason = CellName(table, row, column) + " was left as it is: ";
    reason += col.kind == ColumnKind::LcFlag
                  ? "LC can be switched on only while the row has a ladder comment"
                  : "the cell does not apply to the row's setting";
    // The cell already shows the wanted text, so the result is Done with no edit made.
    if (table.cell(model, row, column, true).text == wantedText) {
        return {};
    }
    // A toggle that also has a chooser (a state's output: OFF, ON, PLS) takes the item.
    const EditResult chosen = table.Edit(model, row, column, CellInput::Item(wanted));
    // Ignored here means the row has no chooser for this cell, so the value is reached by flipping
    // instead.
    if (chosen.status != EditStatus::Ignored) {
        return FromEdit(chosen, reason);
    }
    // The text is checked before each flip, and at most two flips are made. If the cell still
    // differs afterwards, the result is Done, and EnterCellValue's NoteStoredValue then reports
    // what the cell shows.
    for (int flips = 0; flips < 2; ++flips) {
        if (table.cell(model, row, column, true).text == wantedText) {
            return {};
        }
        const EditResult result = table.Edit(model, row, column, CellInput::Flip());
        // Any status other than Stored (Refused, Ignored or another) stops the flips and is mapped
        // by FromEdit.
        if (result.status != EditStatus::Stored) {
            return FromEdit(result, reason);
        }
    }
    return {};
}

CellEntryResult EnterChoice(const ParamTable &table, ProjectModel &model, int row, int column,
                            std::string_view value)
{
    // Choice items are asked of each row, so the same column can offer different lists on
    // different rows.
    const std::vector<BilingualText> items = table.choiceItems(model, row, column);
    const int item = FindItem(items, value);
    if (item < 0) {
        return Usage(CellName(table, row, column) + " takes " + ItemList(items));
    }
    CellEntryResult result = FromEdit(table.Edit(model, row, column, CellInput::Item(item)),
                                      CellName(table, row, column) + " cannot be chosen");
    // A list's cell may spell its item otherwise ("9" shows as the next state "9 ->"): the
    // item the list now selects says whether the choice was stored.
    const int selected = table.selectedItem(model, row, column);
    // The stored text is noted only when the list selects another item than the one asked for and
    // the edit reported Done. EnterCellValue returns this result directly, without
    // NoteStoredValue, because a cell may spell the right item otherwise.
    if (selected >= 0 && selected != item && result.status == CellEntryResult::Status::Done) {
        result.stored = table.cell(model, row, column, true).text;
    }
    return result;
}

// Writes one '9' for each digit and puts the separator after the integer digits. A signed mask
// adds a second form whose first place holds the '-'. For example, digits 4, integerDigits 2, '.',
// signed gives "99.99 or -9.99".
std::string MaskForm(const NumberMask &mask)
{
    std::string form(std::size_t(mask.digits), '9');
    if (mask.separator != 0) {
        form.insert(std::size_t(mask.integerDigits), 1, mask.separator);
    }
    if (mask.sign) {
        form += " or -" + form.substr(1);
    }
    return form;
}

// A number too long for the mask (or signed for an unsigned mask) goes to the edit function
// on a copy of the model: its refusal says which rule the value breaks. A value that only
// the mask keeps out is refused with the mask's form.
CellEntryResult RefuseLongNumber(const ParamTable &table, const ProjectModel &model, int row,
                                 int column, std::string_view value, std::string_view digits)
{
    // The trial edit runs on a heap copy, so the real model is never changed by a value that is
    // refused in the end.
    auto scratch = std::make_unique<ProjectModel>(model);
    const EditResult trial =
        table.Edit(*scratch, row, column, CellInput::Number(ReadNumberText(digits)));
    // If the trial is refused, its message names the broken rule. Otherwise only the mask keeps
    // the value out, so the result is still Refused, but its reason quotes the mask's form and it
    // carries no message.
    if (trial.status == EditStatus::Refused) {
        return {CellEntryResult::Status::Refused, {}, trial.message};
    }
    return {CellEntryResult::Status::Refused,
            CellName(table, row, column) + " holds at most a number of the form " +
                MaskForm(table.numberMask(model, row, column)) + ", not '" + std::string(value) +
                "'",
            std::nullopt};
}

CellEntryResult EnterNumber(const ParamTable &table, ProjectModel &model, int row, int column,
                            std::string_view value)
{
    const NumberMask mask = table.numberMask(model, row, column);
    const std::optional<std::string> digits = DigitsForMask(value, mask);
    if (!digits) {
        // The wider mask adds nine places to both the total and the integer digits, so the number
        // of fraction places stays the same. With a 4/2 '.' mask, "123.45" fits the wide mask and
        // goes to RefuseLongNumber. "1.234" has one fraction digit too many, so it stays Usage.
        constexpr int kMoreDigits = 9;
        const NumberMask wide{mask.digits + kMoreDigits, mask.integerDigits + kMoreDigits,
                              mask.separator, true};
        if (const std::optional<std::string> longer = DigitsForMask(value, wide);
            mask.digits > 0 && longer && !longer->empty()) {
            return RefuseLongNumber(table, model, row, column, value, *longer);
        }
        return Usage(CellName(table, row, column) + " takes a number of the form " +
                     MaskForm(mask) + ", not '" + std::string(value) + "'");
    }
    // The digits already fit the mask. An empty Ignored reason is passed because a number edit
    // carries no reason of its own.
    return FromEdit(table.Edit(model, row, column, CellInput::Number(ReadNumberText(*digits))),
                    {});
}

// Where an entry goes: a cell of a table, a row command, or one of a table's settings.
struct Target
{
    // Stays null only in a default-built Target; FindTarget always sets it.
    const ParamTable *table = nullptr;
    int row = 0;
    // Holds -1 when no cell is meant, and 0 when the target is the row's command.
    int column = -1;
    // Holds -1 unless the target is a table setting; a value of 0 or more is an index into
    // table->settings().
    int setting = -1;
};

std::string ColumnList(const ParamTable &table)
{
    std::string list;
    // Starts at 1, so the name column (column 0) is never listed.
    for (int c = 1; c < table.columnCount(); ++c) {
        list += (list.empty() ? "'" : ", '") + table.header(c, true) + "'";
    }
    return list;
}

// "'Tmrr3' is not a row of any table", with the row name nearest to it.
std::string UnknownRow(std::string_view rowName)
{
    std::vector<std::string> rows;
    for (const ParamTable *table : ParamTables()) {
        // Rows are numbered from 1 through rowCount() inclusive.
        for (int r = 1; r <= table->rowCount(); ++r) {
            rows.push_back(table->entryName(r));
        }
    }
    std::string text = "'" + std::string(rowName) + "' is not a row of any table";
    // An empty result from NearestName means no row is near enough, so no suggestion is added.
    if (const std::string nearest = NearestName(rowName, rows); !nearest.empty()) {
        text += "; did you mean '" + nearest + "'?";
    }
    return text;
}

std::optional<Target> FindTarget(std::string_view rowName, std::string_view columnName,
                                 std::string &error)
{
    // Setting keys are matched either alone or as "row/column", so both forms are built into one
    // key.
    const std::string key = rowName.empty() ? std::string(columnName)
                                            : std::string(rowName) + "/" + std::string(columnName);
    // Settings are searched first, in every table, so a setting key wins over a cell that has the
    // same row and column names.
    for (const ParamTable *table : ParamTables()) {
        const auto &settings = table->settings();
        for (std::size_t s = 0; s < settings.size(); ++s) {
            if (SameIgnoringCase(settings[s].key, key)) {
                return Target{table, 0, -1, int(s)};
            }
        }
    }
    for (const ParamTable *table : ParamTables()) {
        // With an empty row name only a setting can match, so the cell search skips every table.
        if (rowName.empty()) {
            continue;
        }
        const int row = table->FindRow(rowName);
        // FindRow returns 0 when the table has no such row.
        if (row == 0) {
            continue;
        }
        const int column = table->FindColumn(columnName);
        // The name column is a target only for rows that have commands. A row without commands
        // falls into the column error below.
        if (column == 0 && !table->rowCommands(row).empty()) {
            return Target{table, row, 0, -1};
        }
        if (column < 1) {
            // A row name may stand in two tables (RTCYA3: the alarm's channel and its
            // ladder comment block); the first table with the column takes it.
            if (error.empty()) {
                error = "'" + std::string(columnName) + "' is not a column of the " +
                        std::string(table->name()) + " table; its columns are " +
                        ColumnList(*table);
            }
            continue;
        }
        return Target{table, row, column, -1};
    }
    // An empty error here means no table had the row, or the row name was empty.
    if (error.empty()) {
        error = rowName.empty() ? "'" + std::string(columnName) + "' is not a setting"
                                : UnknownRow(rowName);
    }
    return std::nullopt;
}

// Trimmed text of a number as its value reads: no leading zeros, no trailing zeros after a
// decimal point ("002.50" -> "2.5", "01:30" -> "1:30"); nothing when the text is no number.
std::optional<std::string> NumberValue(std::string_view text)
{
    text = TrimBlanks(text);
    std::string sign;
    if (!text.empty() && text.front() == '-') {
        sign = "-";
        text.remove_prefix(1);
    }
    // Only the first '.' or ':' splits the text. Any later separator lands in the fraction and
    // fails AllDigits.
    const std::size_t at = text.find_first_of(".:");
    std::string_view whole = text.substr(0, at);
    std::string_view fraction =
        at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
    // Text with neither digits nor fraction is rejected, such as "", "-" or ".". An empty part
    // alone passes, so "5." reads as "5".
    if ((whole.empty() && fraction.empty()) || !AllDigits(whole) || !AllDigits(fraction)) {
        return std::nullopt;
    }
    while (!whole.empty() && whole.front() == '0') {
        whole.remove_prefix(1);
    }
    const char separator = at == std::string_view::npos ? 0 : text[at];
    // Trailing zeros are cut only after '.', because the two digits after ':' carry value ("1:30"
    // stays "1:30").
    while (separator == '.' && !fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    std::string value = sign + (whole.empty() ? "0" : std::string(whole));
    if (!fraction.empty()) {
        value += separator;
        value += fraction;
    }
    // A negative zero becomes plain "0": "-0.00" trims to "-0" and returns "0". "-00.50" returns
    // "-0.5".
    return value == "-0" ? "0" : value;
}

struct ProjectSetting
{
    std::string_view key;
    std::vector<BilingualText> items;    // the English texts are those taken
    // For Language, item 0 also takes "en" and "eng", and item 1 also takes "tr" and "Turkish".
    std::vector<std::string_view> alias; // also taken for item i: alias[2 * i], alias[2 * i + 1]
};

const ProjectSetting kLanguage{
    "Language", {{"English", "English"}, {"Türkçe", "Türkçe"}}, {"en", "eng", "tr", "Turkish"}};

} // namespace

bool SameCellValue(std::string_view asked, std::string_view shown)
{
    if (SameItemText(asked, shown)) {
        return true;
    }
    const std::optional<std::string> a = NumberValue(asked);
    // The `a &&` guard keeps two non-numbers from matching through two empty optionals.
    return a && a == NumberValue(shown);
}

void NoteStoredValue(CellEntryResult &result, std::string_view asked, std::string shown)
{
    // Only a Done result is marked; Usage, Refused and Ignored results keep `stored` empty.
    if (result.status == CellEntryResult::Status::Done && !SameCellValue(asked, shown)) {
        result.stored = std::move(shown);
    }
}

bool IsProjectSetting(std::string_view row, std::string_view column)
{
    // A row that is empty or "Project" (in any case) with the column "Language" is a project
    // setting.
    return (row.empty() || SameIgnoringCase(row, "Project")) &&
           SameIgnoringCase(column, kLanguage.key);
}

CellEntryResult EnterProjectSetting(ProjectModel &model, std::string_view column,
                                    std::string_view value)
{
    if (!SameIgnoringCase(column, kLanguage.key)) {
        return Usage("'" + std::string(column) + "' is not a project setting (Language)");
    }
    // English texts are tried before aliases. An alias index is halved to find its item, so index
    // 3 ("Turkish") gives item 1.
    int item = FindItem(kLanguage.items, value);
    for (std::size_t a = 0; item < 0 && a < kLanguage.alias.size(); ++a) {
        if (SameItemText(kLanguage.alias[a], value)) {
            item = int(a / 2);
        }
    }
    if (item < 0) {
        return Usage("Language takes " + ItemList(kLanguage.items) +
                     " (also 'Turkish', 'en', 'tr')");
    }
    // The item index is stored as it is (0 English, 1 Türkçe), with no table edit function
    // involved.
    model.Language = item;
    return {};
}

std::optional<std::string> DigitsForMask(std::string_view value, const NumberMask &mask)
{
    if (mask.digits <= 0) {
        return std::nullopt;
    }
    // A signed mask's first place holds the sign or a digit.
    if (mask.sign && !value.empty() && value.front() == '-') {
        const NumberMask rest{mask.digits - 1, std::max(mask.integerDigits - 1, 0), mask.separator,
                              false};
        const std::optional<std::string> digits = DigitsForMask(value.substr(1), rest);
        // A bare "-" is rejected rather than read as an empty negative number.
        if (!digits || digits->empty()) {
            return std::nullopt;
        }
        return "-" + *digits;
    }
    if (mask.separator == 0) {
        // Without a separator, an empty value passes and returns "", which the edit stores as an
        // empty number.
        if (!AllDigits(value) || int(value.size()) > mask.digits) {
            return std::nullopt;
        }
        return std::string(value);
    }
    const int fractionDigits = mask.digits - mask.integerDigits;
    const std::size_t at = value.find(mask.separator);
    std::string_view whole = value.substr(0, at);
    std::string_view fraction =
        at == std::string_view::npos ? std::string_view() : value.substr(at + 1);
    // A ':' mask needs the separator and exactly two digits after it, so "1:3" and "130" are both
    // rejected.
    if (mask.separator == ':' && (at == std::string_view::npos || int(fraction.size()) != 2)) {
        return std::nullopt;
    }
    if (!AllDigits(whole) || !AllDigits(fraction) || int(whole.size()) > mask.integerDigits ||
        int(fraction.size()) > fractionDigits) {
        return std::nullopt;
    }
    std::string digits(whole);
    digits += fraction;
    // The fraction is padded with zeros up to its places, while the integer part is not padded.
    // For example, "2.5" under 4/2 becomes "2" + "5" + "0" = "250".
    digits.append(std::size_t(fractionDigits) - fraction.size(), '0');
    return digits;
}

CellEntryResult EnterCellValue(const ParamTable &table, ProjectModel &model, int row, int column,
                               std::string_view value)
{
    // Rows are 1-based and inclusive. Column 0 is the row name and is not a value cell.
    if (row < 1 || row > table.rowCount() || column < 1 || column >= table.columnCount()) {
        return Usage("no such cell");
    }
    // A cell that does not apply is reported Ignored without calling the edit function.
    if (!table.applies(model, row, column)) {
        return {CellEntryResult::Status::Ignored,
                CellName(table, row, column) +
                    " does not apply to the row's setting; the window ignores it",
                std::nullopt};
    }
    CellEntryResult result;
    switch (table.columns()[std::size_t(column)].kind) {
    case ColumnKind::Toggle:
    case ColumnKind::LcFlag:
        result = EnterToggle(table, model, row, column, value);
        break;
    case ColumnKind::Choice:
        // This returns directly so NoteStoredValue cannot mark a choice whose cell spells its item
        // otherwise.
        return EnterChoice(table, model, row, column, value);
    case ColumnKind::Number:
        result = EnterNumber(table, model, row, column, value);
        break;
    case ColumnKind::Password:
        // The password is cut to its first four UTF-8 characters before it reaches the edit
        // function.
        result = FromEdit(table.Edit(model, row, column,
                                     CellInput::Text(std::string(FirstCharacters(value, 4)))),
                          {});
        break;
    case ColumnKind::LadderComment:
    case ColumnKind::Comment:
        result = FromEdit(table.Edit(model, row, column, CellInput::Text(std::string(value))), {});
        break;
    case ColumnKind::RowName:
        return Usage("the column '" + table.header(column, true) + "' cannot be edited");
    }
    // The shown text is read after the edit, so any correction the table made is reported in
    // `stored`.
    NoteStoredValue(result, value, table.cell(model, row, column, true).text);
    return result;
}

CellEntryResult EnterRowCommand(const ParamTable &table, ProjectModel &model, int row,
                                std::string_view value, UserPrompt &prompt, bool english)
{
    // Commands come from each row, and an empty list means the row offers none.
    const std::vector<BilingualText> commands = table.rowCommands(row);
    if (commands.empty()) {
        return Usage(table.rowName(row) + " offers no command");
    }
    const int command = FindItem(commands, value);
    if (command < 0) {
        return Usage(table.rowName(row) + "/" + table.header(0, true) + " takes " +
                     ItemList(commands));
    }
    const EditResult result = table.RunRowCommand(model, row, command, prompt, english);
    switch (result.status) {
    case EditStatus::Stored:
        return {};
    case EditStatus::Refused:
        // No message or reason is carried, since the command has already shown its error through
        // `prompt`.
        return {CellEntryResult::Status::Refused, {}, std::nullopt};
    default:
        // Any other status, such as the user answering No, becomes Ignored and names the command.
        return {CellEntryResult::Status::Ignored,
                std::string(commands[std::size_t(command)].english) + " was not done",
                std::nullopt};
    }
}

CellEntryResult EnterSettingValue(const ParamTable &table, ProjectModel &model, int setting,
                                  std::string_view value)
{
    // The index is range-checked here because callers may pass any setting index.
    if (setting < 0 || setting >= int(table.settings().size())) {
        return Usage("no such setting");
    }
    const TableSetting &s = table.settings()[std::size_t(setting)];
    const int item = FindItem(s.items, value);
    if (item < 0) {
        return Usage(std::string(s.key) + " takes " + ItemList(s.items));
    }
    return FromEdit(table.SetSetting(model, setting, item), {});
}

CellEntryResult EnterTableValue(ProjectModel &model, std::string_view row, std::string_view column,
                                std::string_view value, UserPrompt &prompt, bool english)
{
    // Project settings are checked before the table lookup, so "Language" never reaches the table
    // settings.
    if (IsProjectSetting(row, column)) {
        return EnterProjectSetting(model, column, value);
    }
    std::string error;
    const std::optional<Target> target = FindTarget(row, column, error);
    if (!target) {
        return Usage(error);
    }
    // Dispatch follows FindTarget's encoding: a setting index first, then column 0 for a row
    // command, and otherwise a cell.
    if (target->setting >= 0) {
        return EnterSettingValue(*target->table, model, target->setting, value);
    }
    if (target->column == 0) {
        return EnterRowCommand(*target->table, model, target->row, value, prompt, english);
    }
    return EnterCellValue(*target->table, model, target->row, target->column, value);
}

} // namespace ziru
