// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/designer_entry.h"

#include "model/text_codec.h"
#include "params/cell_entry.h"
#include "params/lcd_value_types.h"
#include "params/menu_design.h"
#include "params/screen_design.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ziru {

namespace {

using Status = CellEntryResult::Status;

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool StartsIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && SameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::optional<int> ParseNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// "Scr5.2" -> {5, 2}; "Scr5" -> {5, 0}.
struct RowAddress
{
    int first = 0;
    int second = 0;
};

std::optional<RowAddress> ParseAddress(std::string_view rest)
{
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
    return {Status::Usage, std::move(reason), std::nullopt};
}

CellEntryResult FromEdit(const EditResult &edit, std::string_view cell)
{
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
    std::string list;
    for (std::size_t i = 0; i < items.size() && i < 20; ++i) {
        list += (list.empty() ? "'" : ", '") + items[i] + "'";
    }
    return items.size() > 20 ? list + " ..." : list;
}

int FindItem(const std::vector<std::string> &items, std::string_view value)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (SameIgnoringCase(items[i], value)) {
            return int(i);
        }
    }
    return -1;
}

int FindColumn(const std::vector<TableColumn> &columns, std::string_view header)
{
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
    std::string text(value);
    if (text.size() > unit.size() &&
        SameIgnoringCase(text.substr(text.size() - unit.size()), unit)) {
        text.resize(text.size() - unit.size());
    }
    return text;
}

CellEntryResult EnterPageCell(ProjectModel &model, int screen, int page, int column,
                              std::string_view value, const std::string &cell)
{
    const std::string cp1254 = Utf8ToCp1254(value);
    const auto shown = [&] { return ScreenCell(model, screen, page, column, true).text; };
    switch (column) {
    case kScreenActive:
        return EnterToggle(value, cell, shown,
                           [&] { return FlipScreenActive(model, screen, page); });
    case kScreenLine1:
    case kScreenLine2:
        return FromEdit(
            StoreScreenLine(model, screen, page, column == kScreenLine1 ? 1 : 2, cp1254), cell);
    case kScreenDuration: {
        const std::string digits = NumberDigits(value, " sec.");
        if (!DigitsForMask(digits, {3, 3, 0})) {
            return Usage(cell + " takes a number of seconds, not '" + std::string(value) + "'");
        }
        return FromEdit(EnterScreenDuration(model, screen, page, digits), cell);
    }
    case kScreenComment:
        return FromEdit(StoreScreenComment(model, screen, page, cp1254), cell);
    default:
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
    if (SameIgnoringCase(column, "Loops")) {
        if (!DigitsForMask(value, {3, 3, 0})) {
            return Usage(cell + " takes a number of loops, not '" + std::string(value) + "'");
        }
        return FromEdit(EnterScreenLoops(model, screen, value), cell);
    }
    if (SameIgnoringCase(column, "LC")) {
        const int item = SameIgnoringCase(value, kNoYes[1].english)   ? 1
                         : SameIgnoringCase(value, kNoYes[0].english) ? 0
                                                                      : -1;
        if (item < 0) {
            return Usage(cell + " takes 'No', 'Yes'");
        }
        return FromEdit(ChooseScreenLadderCommentFlag(model, screen, item), cell);
    }
    if (SameIgnoringCase(column, "Ladder Comment")) {
        return FromEdit(StoreScreenLadderComment(model, screen, Utf8ToCp1254(value)), cell);
    }
    return Usage("'" + std::string(column) +
                 "' is not a setting of a screen (Loops, LC, "
                 "Ladder Comment)");
}

CellEntryResult EnterWelcomeSetting(ProjectModel &model, std::string_view column,
                                    std::string_view value, const std::string &cell)
{
    const bool on = SameIgnoringCase(column, "Flashing ON time");
    if (on || SameIgnoringCase(column, "Flashing OFF time")) {
        const std::optional<std::string> digits =
            DigitsForMask(NumberDigits(value, " s"), {2, 1, '.'});
        if (!digits) {
            return Usage(cell + " takes seconds of the form 9.9, not '" + std::string(value) +
                         "'");
        }
        return FromEdit(EnterFlashTime(model, on, *digits), cell);
    }
    if (SameIgnoringCase(column, "I/O States Screen Backlight")) {
        std::vector<std::string> items;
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
        return EnterLineCommand(model, level, item, value, prompt, english, cell);
    case kMenuLine1:
    case kMenuLine2:
        return FromEdit(StoreMenuLine(model, level, item, column == kMenuLine1 ? 1 : 2, cp1254),
                        cell);
    case kMenuComment:
        return FromEdit(StoreMenuComment(model, level, item, cp1254), cell);
    default:
        return EnterChoice(
            MenuChoiceItems(model, level, item, column, true), value, cell,
            [&](int index) { return ChooseMenuItem(model, level, item, column, index); });
    }
}

CellEntryResult EnterPasswordCell(ProjectModel &model, int level, int column,
                                  std::string_view value, const std::string &cell)
{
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
    return SameIgnoringCase(row, "Welcome") ||
           (StartsIgnoringCase(row, "Scr") && ParseAddress(row.substr(3))) ||
           (StartsIgnoringCase(row, "Menu") && ParseAddress(row.substr(4)));
}

CellEntryResult EnterDesignerValue(ProjectModel &model, std::string_view row,
                                   std::string_view column, std::string_view value,
                                   UserPrompt &prompt, bool english)
{
    const std::string cell = std::string(row) + "/" + std::string(column);
    if (SameIgnoringCase(row, "Welcome")) {
        return EnterWelcomeSetting(model, column, value, cell);
    }
    if (StartsIgnoringCase(row, "Scr")) {
        const std::optional<RowAddress> at = ParseAddress(row.substr(3));
        if (!at || at->first < 0 || at->first >= kScreenCount) {
            return Usage("'" + std::string(row) + "' is not a screen (Scr0 .. Scr32)");
        }
        if (at->second == 0) {
            if (at->first == 0) {
                return Usage("the welcome screen's settings are Welcome/...");
            }
            return EnterScreenSetting(model, at->first, column, value, cell);
        }
        if (!ValidScreenPage(at->first, at->second)) {
            return Usage("'" + std::string(row) + "' is not a page (pages 1..4)");
        }
        const int c = FindColumn(ScreenGridColumns(), column);
        if (c < 1) {
            return Usage("'" + std::string(column) + "' is not a column of the screen pages");
        }
        return EnterPageCell(model, at->first, at->second, c, value, cell);
    }
    const std::optional<RowAddress> at =
        StartsIgnoringCase(row, "Menu") ? ParseAddress(row.substr(4)) : std::nullopt;
    if (!at || at->first < 1 || at->first > kMenuLevels) {
        return Usage("'" + std::string(row) + "' is not a menu level (Menu1 .. Menu3)");
    }
    if (at->second == 0) {
        const int c = FindColumn(PasswordGridColumns(), column);
        if (c < 0) {
            return Usage("'" + std::string(column) + "' is not a column of the password row");
        }
        return EnterPasswordCell(model, at->first, c, value, cell);
    }
    if (!ValidMenuItem(at->first, at->second)) {
        return Usage("'" + std::string(row) + "' is not a menu item (items 1..32)");
    }
    const int c = FindColumn(MenuGridColumns(), column);
    if (c < 0) {
        return Usage("'" + std::string(column) + "' is not a column of the menu items");
    }
    return EnterMenuCell(model, at->first, at->second, c, value, prompt, english, cell);
}

} // namespace ziru
