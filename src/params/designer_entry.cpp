// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/designer_entry.h"

#include "lcd/lcd_char_set.h"
#include "model/text_codec.h"
#include "params/cell_entry.h"
#include "params/lcd_value_types.h"
#include "params/menu_design.h"
#include "params/name_compare.h"
#include "params/screen_design.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

namespace ziru {

namespace {

// An LCD line as typed, with the degree sign key read as the sign it stands for: storing
// it as the sign is what the key means, not a change worth a note.
std::string AsTypedOnTheLcd(std::string_view typed)
{
    std::string text;
    // Each kDegreeSignKey character becomes the fixed two-byte sequence, and every other character
    // is copied as it is, so the result can be longer than `typed`.
    for (const char c : typed) {
        text += c == kDegreeSignKey ? std::string("\xC2\xB0") : std::string(1, c);
    }
    return text;
}

using Status = CellEntryResult::Status;

bool StartsIgnoringCase(std::string_view text, std::string_view prefix)
{
    // The size test comes first so that substr never reads past `text`; a text shorter than the
    // prefix is never a match, and an empty prefix always is.
    return text.size() >= prefix.size() && SameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::optional<int> ParseNumber(std::string_view text)
{
    int value = 0;
    // from_chars takes an optional leading '-' but no '+' or blanks; an out-of-range number sets
    // `error`, so it is refused too. For example "12" gives 12, while "12a", " 12" and "" give
    // nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// "Scr5.2" -> {5, 2}; "Scr5" -> {5, 0}.
struct RowAddress
{
    // The screen or menu level number, range-checked only by the caller.
    int first = 0;
    // The page or menu item; 0 when the address has no dot, which the caller reads as the screen's
    // settings or the level's password row.
    int second = 0;
};

std::optional<RowAddress> ParseAddress(std::string_view rest)
{
    // Without a dot, substr(0, npos) is the whole text; with one, only the text after the first
    // dot is the second part, so "5.2.1" fails because "2.1" is no number, and "5." fails because
    // its second part is empty.
    const std::size_t dot = rest.find('.');
    const std::optional<int> first = ParseNumber(rest.substr(0, dot));
    if (!first) {
        return std::nullopt;
    }
    if (dot == std::string_view::npos) {
        return RowAddress{*first, 0};
    }
    const std::optional<int> second = ParseNumber(rest.substr(dot + 1));
    if (!second) {
        return std::nullopt;
    }
    return RowAddress{*first, *second};
}

CellEntryResult Usage(std::string reason)
{
    // A usage error carries its reason as text and no message id.
    return {Status::Usage, std::move(reason), std::nullopt};
}

CellEntryResult FromEdit(const EditResult &edit, std::string_view cell)
{
    // Ignored gets a text naming the cell, a refusal passes on only the edit's message id for the
    // caller to show, and any other status (a stored or unchanged value) gives a default
    // CellEntryResult.
    switch (edit.status) {
    case EditStatus::Refused:
        return {Status::Refused, {}, edit.message};
    case EditStatus::Ignored:
        return {Status::Ignored, std::string(cell) + " was left as it is: the window ignores it",
                std::nullopt};
    default:
        return {};
    }
}

std::string ItemList(const std::vector<std::string> &items)
{
    // Each item is quoted and the items are joined by ", ": {"No", "Yes"} gives "'No', 'Yes'". An
    // empty list gives an empty text.
    std::string list;
    for (const std::string &item : items) {
        list += (list.empty() ? "'" : ", '") + item + "'";
    }
    return list;
}

int FindItem(const std::vector<std::string> &items, std::string_view value)
{
    // The first item that SameItemText matches wins; its index is what the choose callback gets,
    // so it follows the order of the English item list.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (SameItemText(items[i], value)) {
            return int(i);
        }
    }
    return -1;
}

// "'Colour' is not a column of the menu items (Seq.No, Line 1, ...)".
CellEntryResult UnknownColumn(std::string_view column, std::string_view grid,
                              const std::vector<TableColumn> &columns, std::size_t first)
{
    // Headers are listed from `first` on, so a grid whose column 0 is not accepted as a target
    // does not offer it in the message.
    std::string list;
    for (std::size_t c = first; c < columns.size(); ++c) {
        list += (list.empty() ? "" : ", ") + std::string(columns[c].header.english);
    }
    return Usage("'" + std::string(column) + "' is not a column of the " + std::string(grid) +
                 " (" + list + ")");
}

int FindColumn(const std::vector<TableColumn> &columns, std::string_view header)
{
    // Matches only the English header, ignoring case; the first match wins and -1 means no such
    // column.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (SameIgnoringCase(columns[c].header.english, header)) {
            return int(c);
        }
    }
    return -1;
}

// A choice: the value must be one of the list's English items.
template <class Choose>
CellEntryResult EnterChoice(const std::vector<std::string> &items, std::string_view value,
                            const std::string &cell, Choose choose)
{
    // An empty item list means the setting has no choices for this row, so the entry is ignored
    // before the value is even checked.
    if (items.empty()) {
        return {Status::Ignored,
                cell + " does not apply to the row's setting; the window "
                       "ignores it",
                std::nullopt};
    }
    const int item = FindItem(items, value);
    if (item < 0) {
        return Usage(cell + " takes " + ItemList(items));
    }
    return FromEdit(choose(item), cell);
}

// A toggle flips only while it shows another text than the one asked for.
template <class Shown, class Flip>
CellEntryResult EnterToggle(std::string_view value, const std::string &cell, Shown shown,
                            Flip flip)
{
    // Only the English No or Yes texts are taken, in any case. Then, if the cell already shows the
    // asked-for text, nothing is called and an empty result is returned; otherwise flip runs once.
    // For example, a cell showing "Yes" with the value "yes" is left alone, and the value "No"
    // flips it.
    if (!SameIgnoringCase(value, kNoYes[1].english) &&
        !SameIgnoringCase(value, kNoYes[0].english)) {
        return Usage(cell + " takes 'No', 'Yes'");
    }
    if (SameIgnoringCase(shown(), value)) {
        return {};
    }
    return FromEdit(flip(), cell);
}

std::string NumberDigits(std::string_view value, std::string_view unit)
{
    // The unit is removed, ignoring case, only when the text is strictly longer than it: "12 sec."
    // gives "12", but " sec." alone and "12sec." are kept as typed, because the unit carries its
    // leading blank.
    std::string text(value);
    if (text.size() > unit.size() &&
        SameIgnoringCase(text.substr(text.size() - unit.size()), unit)) {
        text.resize(text.size() - unit.size());
    }
    return text;
}

// A number the editor's mask would not take: too many digits, or a sign. The edit on a copy
// of the model says which rule it breaks; a value only the mask keeps out is refused with
// `form`. Nothing when `value` is no number at all.
template <class Edit>
std::optional<CellEntryResult> RefuseLongNumber(const ProjectModel &model, std::string_view value,
                                                NumberMask mask, const std::string &cell,
                                                std::string_view form, Edit edit)
{
    // The wider mask takes nine more digits both in all and before the separator, and it sets the
    // mask's last field, so a value that failed the real mask only for its length or sign still
    // gives digits here.
    constexpr int kMoreDigits = 9;
    const NumberMask wide{mask.digits + kMoreDigits, mask.integerDigits + kMoreDigits,
                          mask.separator, true};
    const std::optional<std::string> digits = DigitsForMask(value, wide);
    // No digits at all means the value is not a number, and the caller then answers with its own
    // usage text.
    if (!digits || digits->empty()) {
        return std::nullopt;
    }
    // The trial edit runs on a heap copy of the model, so the model that was passed in is never
    // changed by it. If the edit's own range rule refuses the digits, that message is returned.
    // For example, "1234" for a duration fails the {3, 3, 0} mask, passes the wide one, and is
    // refused either by the duration rule or with "holds at most three digits".
    auto scratch = std::make_unique<ProjectModel>(model);
    const EditResult trial = edit(*scratch, *digits);
    if (trial.status == EditStatus::Refused) {
        return CellEntryResult{Status::Refused, {}, trial.message};
    }
    return CellEntryResult{Status::Refused,
                           cell + " holds at most " + std::string(form) + ", not '" +
                               std::string(value) + "'",
                           std::nullopt};
}

CellEntryResult EnterPageCell(ProjectModel &model, int screen, int page, int column,
                              std::string_view value, const std::string &cell)
{
    // Converted once for the text columns; the toggle and choice columns compare the UTF-8 value
    // against English texts instead.
    const std::string cp1254 = Utf8ToCp1254(value);
    // Reads the cell's English text at the time it is called, so after an edit it shows what was
    // stored.
    const auto shown = [&] { return ScreenCell(model, screen, page, column, true).text; };
    switch (column) {
    case kScreenActive:
        return EnterToggle(value, cell, shown,
                           [&] { return FlipScreenActive(model, screen, page); });
    case kScreenLine1:
    case kScreenLine2:
        return FromEdit(
            StoreScreenLine(model, screen, page, column == kScreenLine1 ? 1 : 2, cp1254), cell);
    // The cell shows the duration with " sec.", so that unit is stripped before the mask check.
    // After storing, the shown text is stripped the same way, so NoteStoredValue compares bare
    // digits on both sides. That is why EnterDesignerValue skips its own note for this column.
    case kScreenDuration: {
        const std::string digits = NumberDigits(value, " sec.");
        if (!DigitsForMask(digits, {3, 3, 0})) {
            const auto edit = [&](ProjectModel &m, std::string_view typed) {
                return EnterScreenDuration(m, screen, page, typed);
            };
            return RefuseLongNumber(model, digits, {3, 3, 0}, cell, "three digits", edit)
                .value_or(
                    Usage(cell + " takes a number of seconds, not '" + std::string(value) + "'"));
        }
        CellEntryResult result = FromEdit(EnterScreenDuration(model, screen, page, digits), cell);
        NoteStoredValue(result, digits, NumberDigits(shown(), " sec."));
        return result;
    }
    case kScreenComment:
        return FromEdit(StoreScreenComment(model, screen, page, cp1254), cell);
    default:
        // Choice columns first check whether the page uses them at all, which gives an ignore
        // message that names the page rather than the setting.
        if (!ScreenCellApplies(model, screen, page, column)) {
            return {Status::Ignored, cell + " does not apply to this page; the window ignores it",
                    std::nullopt};
        }
        return EnterChoice(
            ScreenChoiceItems(model, screen, page, column, true), value, cell,
            [&](int item) { return ChooseScreenItem(model, screen, page, column, item); });
    }
}

CellEntryResult EnterScreenSetting(ProjectModel &model, int screen, std::string_view column,
                                   std::string_view value, const std::string &cell)
{
    // Setting names are matched ignoring case. Loops follows the same mask and trial-refusal path
    // as the page duration, but it has no unit to strip.
    if (SameIgnoringCase(column, "Loops")) {
        if (!DigitsForMask(value, {3, 3, 0})) {
            const auto edit = [&](ProjectModel &m, std::string_view typed) {
                return EnterScreenLoops(m, screen, typed);
            };
            return RefuseLongNumber(model, value, {3, 3, 0}, cell, "three digits", edit)
                .value_or(
                    Usage(cell + " takes a number of loops, not '" + std::string(value) + "'"));
        }
        return FromEdit(EnterScreenLoops(model, screen, value), cell);
    }
    if (SameIgnoringCase(column, "LC")) {
        // LC maps Yes to 1 and No to 0 and stores that choice directly, so entering the same
        // answer twice does not toggle it back.
        const int item = SameIgnoringCase(value, kNoYes[1].english)   ? 1
                         : SameIgnoringCase(value, kNoYes[0].english) ? 0
                                                                      : -1;
        if (item < 0) {
            return Usage(cell + " takes 'No', 'Yes'");
        }
        return FromEdit(ChooseScreenLadderCommentFlag(model, screen, item), cell);
    }
    if (SameIgnoringCase(column, "Ladder Comment")) {
        CellEntryResult result =
            FromEdit(StoreScreenLadderComment(model, screen, Utf8ToCp1254(value)), cell);
        // The screen's ladder comment is read back from page 1, which is also where ScreensText
        // reads the screen's loops and LC.
        NoteStoredValue(result, value, Cp1254ToUtf8(model.page(screen, 1).LadderComment.view()));
        return result;
    }
    return Usage("'" + std::string(column) +
                 "' is not a setting of a screen (Loops, LC, "
                 "Ladder Comment)");
}

CellEntryResult EnterWelcomeSetting(ProjectModel &model, std::string_view column,
                                    std::string_view value, const std::string &cell)
{
    // `on` selects the ON time; the OFF time is reached through the same branch with `on` false.
    const bool on = SameIgnoringCase(column, "Flashing ON time");
    if (on || SameIgnoringCase(column, "Flashing OFF time")) {
        const std::string typed = NumberDigits(value, " s");
        // The mask's digits, not the text as typed, are what gets stored; for example "1.5 s" is
        // stripped to "1.5" before the check.
        const std::optional<std::string> digits = DigitsForMask(typed, {2, 1, '.'});
        if (!digits) {
            const auto edit = [&](ProjectModel &m, std::string_view entered) {
                return EnterFlashTime(m, on, entered);
            };
            return RefuseLongNumber(model, typed, {2, 1, '.'}, cell, "9.9 seconds", edit)
                .value_or(Usage(cell + " takes seconds of the form 9.9, not '" +
                                std::string(value) + "'"));
        }
        return FromEdit(EnterFlashTime(model, on, *digits), cell);
    }
    if (SameIgnoringCase(column, "I/O States Screen Backlight")) {
        std::vector<std::string> items;
        // The choices are the English names in IoBacklightNames' order, so an item's index there
        // is the value passed to ChooseIoScreenBacklight.
        for (const BilingualText &name : IoBacklightNames()) {
            items.emplace_back(name.english);
        }
        return EnterChoice(items, value, cell,
                           [&](int item) { return ChooseIoScreenBacklight(model, item); });
    }
    return Usage("'" + std::string(column) +
                 "' is not a welcome screen setting (Flashing ON "
                 "time, Flashing OFF time, I/O States Screen Backlight)");
}

CellEntryResult EnterLineCommand(ProjectModel &model, int level, int item, std::string_view value,
                                 UserPrompt &prompt, bool english, const std::string &cell)
{
    const std::vector<BilingualText> &names = LineCommandNames();
    // The index into LineCommandNames is taken as the LineCommand value, so the two lists must
    // stay in the same order.
    for (std::size_t c = 0; c < names.size(); ++c) {
        const std::string_view name = names[c].english;
        const LineCommand command = LineCommand(c);
        if (command == LineCommand::Move && StartsIgnoringCase(value, name)) {
            std::string_view rest = value.substr(name.size());
            while (!rest.empty() && rest.front() == ' ') {
                rest.remove_prefix(1);
            }
            const std::optional<int> target = ParseNumber(rest);
            if (!target || *target < 1 || *target > kMenuItemsPerLevel) {
                return Usage(cell + " takes 'Move Line N' with a row N of 1..32");
            }
            return FromEdit(RunLineCommand(model, level, item, command, *target, prompt, english),
                            cell);
        }
        if (SameIgnoringCase(value, name)) {
            const EditResult edit =
                RunLineCommand(model, level, item, command, 0, prompt, english);
            // An ignored line command is reported as not allowed for this row, instead of
            // FromEdit's generic ignore text.
            if (edit.status == EditStatus::Ignored) {
                return {Status::Ignored, cell + ": " + std::string(name) + " is not allowed here",
                        std::nullopt};
            }
            return FromEdit(edit, cell);
        }
    }
    return Usage(cell + " takes 'Insert Line', 'Delete Line', 'Move Line N', 'Mark as Last "
                        "Line', 'Erase Last Line Mark'");
}

CellEntryResult EnterMenuCell(ProjectModel &model, int level, int item, int column,
                              std::string_view value, UserPrompt &prompt, bool english,
                              const std::string &cell)
{
    const std::string cp1254 = Utf8ToCp1254(value);
    switch (column) {
    case kMenuSeqNo:
        // Seq.No takes a line command rather than a value, so it goes through EnterLineCommand.
        return EnterLineCommand(model, level, item, value, prompt, english, cell);
    case kMenuLine1:
    case kMenuLine2:
        return FromEdit(StoreMenuLine(model, level, item, column == kMenuLine1 ? 1 : 2, cp1254),
                        cell);
    case kMenuComment:
        return FromEdit(StoreMenuComment(model, level, item, cp1254), cell);
    default:
        // Menu choices have no separate applies check here; a column with no choices for this item
        // ends as Ignored through EnterChoice's empty-list case.
        return EnterChoice(
            MenuChoiceItems(model, level, item, column, true), value, cell,
            [&](int index) { return ChooseMenuItem(model, level, item, column, index); });
    }
}

CellEntryResult EnterPasswordCell(ProjectModel &model, int level, int column,
                                  std::string_view value, const std::string &cell)
{
    // Every column except Active is ignored while PasswordCellApplies says no, so Active always
    // stays editable and can switch the password on.
    if (column != kPasswordActive && !PasswordCellApplies(model, level, column)) {
        return {Status::Ignored, cell + " applies only while the password is active",
                std::nullopt};
    }
    const std::string cp1254 = Utf8ToCp1254(value);
    switch (column) {
    case kPasswordActive:
        return EnterToggle(
            value, cell, [&] { return PasswordCell(model, level, column, true).text; },
            [&] { return FlipPasswordActive(model, level); });
    case kPasswordLine1:
    case kPasswordLine2:
        return FromEdit(StorePasswordLine(model, level, column == kPasswordLine1 ? 1 : 2, cp1254),
                        cell);
    case kPasswordText:
        return FromEdit(EnterMenuPassword(model, level, cp1254), cell);
    default:
        return EnterChoice(PasswordChoiceItems(column), value, cell, [&](int index) {
            return ChoosePasswordItem(model, level, column, index);
        });
    }
}

} // namespace

bool IsDesignerRow(std::string_view row)
{
    // Only the shape is checked here: "Welcome" exactly, or "Scr"/"Menu" followed by an address
    // that parses. So "Scr99" and "Scr-1" still count as designer rows, and EnterDesignerValue
    // refuses them later with a usage text.
    return SameIgnoringCase(row, "Welcome") ||
           (StartsIgnoringCase(row, "Scr") && ParseAddress(row.substr(3))) ||
           (StartsIgnoringCase(row, "Menu") && ParseAddress(row.substr(4)));
}

CellEntryResult EnterDesignerValue(ProjectModel &model, std::string_view row,
                                   std::string_view column, std::string_view value,
                                   UserPrompt &prompt, bool english)
{
    // "row/column" names the cell in every message built below.
    const std::string cell = std::string(row) + "/" + std::string(column);
    if (SameIgnoringCase(row, "Welcome")) {
        return EnterWelcomeSetting(model, column, value, cell);
    }
    if (StartsIgnoringCase(row, "Scr")) {
        const std::optional<RowAddress> at = ParseAddress(row.substr(3));
        // Screen numbers run from 0 to kScreenCount - 1; a negative number from ParseAddress is
        // caught here.
        if (!at || at->first < 0 || at->first >= kScreenCount) {
            return Usage("'" + std::string(row) + "' is not a screen (Scr0 .. Scr32)");
        }
        if (at->second == 0) {
            // Scr0 has no Loops/LC settings of its own; its settings are entered through the
            // Welcome row instead.
            if (at->first == 0) {
                return Usage("the welcome screen's settings are Welcome/...");
            }
            return EnterScreenSetting(model, at->first, column, value, cell);
        }
        if (!ValidScreenPage(at->first, at->second)) {
            return Usage("'" + std::string(row) + "' is not a page (pages 1..4)");
        }
        const int c = FindColumn(ScreenGridColumns(), column);
        // Column 0 of the screen grid is not a target, so it counts as unknown along with a
        // missing header, and UnknownColumn lists headers only from 1.
        if (c < 1) {
            return UnknownColumn(column, "screen pages", ScreenGridColumns(), 1);
        }
        CellEntryResult result = EnterPageCell(model, at->first, at->second, c, value, cell);
        // The typed value is compared with the cell's English text after the edit; for LCD lines
        // the degree sign key is first turned into the sign, so that a stored sign alone does not
        // cause a note.
        if (c != kScreenDuration) {
            const bool line = c == kScreenLine1 || c == kScreenLine2;
            NoteStoredValue(result, line ? AsTypedOnTheLcd(value) : std::string(value),
                            ScreenCell(model, at->first, at->second, c, true).text);
        }
        return result;
    }
    const std::optional<RowAddress> at =
        StartsIgnoringCase(row, "Menu") ? ParseAddress(row.substr(4)) : std::nullopt;
    if (!at || at->first < 1 || at->first > kMenuLevels) {
        return Usage("'" + std::string(row) + "' is not a menu level (Menu1 .. Menu3)");
    }
    // An item number of 0 (for example "Menu3") addresses the level's password row, whose columns
    // all count from 0.
    if (at->second == 0) {
        const int c = FindColumn(PasswordGridColumns(), column);
        if (c < 0) {
            return UnknownColumn(column, "password row", PasswordGridColumns(), 0);
        }
        CellEntryResult result = EnterPasswordCell(model, at->first, c, value, cell);
        const bool line = c == kPasswordLine1 || c == kPasswordLine2;
        NoteStoredValue(result, line ? AsTypedOnTheLcd(value) : std::string(value),
                        PasswordCell(model, at->first, c, true).text);
        return result;
    }
    if (!ValidMenuItem(at->first, at->second)) {
        return Usage("'" + std::string(row) + "' is not a menu item (items 1..32)");
    }
    const int c = FindColumn(MenuGridColumns(), column);
    if (c < 0) {
        return UnknownColumn(column, "menu items", MenuGridColumns(), 0);
    }
    CellEntryResult result =
        EnterMenuCell(model, at->first, at->second, c, value, prompt, english, cell);
    // Seq.No holds a command, not the text the cell will show, so it is not compared.
    if (c != kMenuSeqNo) {
        const bool line = c == kMenuLine1 || c == kMenuLine2;
        NoteStoredValue(result, line ? AsTypedOnTheLcd(value) : std::string(value),
                        MenuCell(model, at->first, at->second, c, true).text);
    }
    return result;
}

} // namespace ziru
