// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/param_table.h"

#include "messages/message_table.h"
#include "messages/user_prompt.h"
#include "model/calendar.h"
#include "params/name_compare.h"

#include <algorithm>
#include <limits>

namespace ziru {

// `name` and `rowPrefix` are kept as views, not copies, so the texts they point at must outlive
// the table.
ParamTable::ParamTable(std::string_view name, MessageId titleMessage, std::string_view rowPrefix,
                       TableLayout layout, PrintPlacement print, std::vector<TableColumn> columns)
    : name_(name), titleMessage_(titleMessage), rowPrefix_(rowPrefix), layout_(layout),
      print_(print), columns_(std::move(columns))
{
}

void ShowEditMessage(UserPrompt &prompt, bool english, const EditMessage &message)
{
    // A warning outranks an information, and anything else is an error; IsParamWarning and
    // IsParamInformation never both hold, so the order only reads first the more common case.
    const int icon = IsParamWarning(message.id)       ? kIconWarning
                     : IsParamInformation(message.id) ? kIconInformation
                                                      : kIconError;
    // Passes the table entry (kNone for the tables' own texts) together with the text already
    // composed in the language.
    ShowComposedMessage(prompt, english, ParamMessageEntry(message.id),
                        ParamMessageText(message.id, message.argument, english), icon, kButtonsOk,
                        0);
}

std::string ParamTable::title(bool english) const
{
    return std::string(MessageText(titleMessage_, english));
}

std::string ParamTable::rowName(int row) const
{
    // Prefix and number without padding: "Tmr" and 3 give "Tmr3".
    return std::string(rowPrefix_) + std::to_string(row);
}

bool ParamTable::applies(const ProjectModel &, int, int) const
{
    return true;
}

NumberMask ParamTable::numberMask(const ProjectModel &, int, int) const
{
    return {};
}

int ParamTable::selectedItem(const ProjectModel &, int, int) const
{
    return -1;
}

std::vector<BilingualText> ParamTable::choiceItems(const ProjectModel &, int, int column) const
{
    // A column outside the table has no list rather than indexing past `columns_`.
    if (column < 0 || column >= columnCount()) {
        return {};
    }
    return columns_[std::size_t(column)].items;
}

std::vector<std::string> ParamTable::conditionLines(const ProjectModel &, int, bool) const
{
    return {};
}

bool ParamTable::rowMarked(const ProjectModel &, int) const
{
    return false;
}

std::string ParamTable::printTitle(bool english) const
{
    std::string text = title(english);
    // Whether a caption exists is judged by its English text only.
    if (!tabCaption_.english.empty()) {
        text.append(" - ").append(tabCaption_.in(english));
    }
    return text;
}

const std::vector<TableSetting> &ParamTable::settings() const
{
    // A function-local static keeps the returned reference valid after the call for tables without
    // settings.
    static const std::vector<TableSetting> none;
    return none;
}

int ParamTable::settingValue(const ProjectModel &, int) const
{
    return -1;
}

EditResult ParamTable::SetSetting(ProjectModel &, int, int) const
{
    return EditResult::Ignored();
}

std::vector<BilingualText> ParamTable::rowCommands(int) const
{
    return {};
}

EditResult ParamTable::RunRowCommand(ProjectModel &, int, int, UserPrompt &, bool) const
{
    return EditResult::Ignored();
}

std::string ParamTable::header(int column, bool english) const
{
    if (column < 0 || column >= columnCount()) {
        return {};
    }
    return std::string(columns_[std::size_t(column)].header.in(english));
}

int ParamTable::FindRow(std::string_view name) const
{
    // Rows are numbered from 1, so 0 is free to mean "not found"; this default matches rowName(),
    // not entryName().
    for (int row = 1; row <= rowCount(); ++row) {
        if (SameIgnoringCase(rowName(row), name)) {
            return row;
        }
    }
    return 0;
}

int ParamTable::FindColumn(std::string_view header) const
{
    for (int c = 0; c < columnCount(); ++c) {
        if (SameIgnoringCase(columns_[std::size_t(c)].header.english, header)) {
            return c;
        }
    }
    // A day column is also found by the day's other English names ("Thu" for "Thr").
    if (const int day = WeekdayOfEnglishName(header); day != 0) {
        for (int c = 0; c < columnCount(); ++c) {
            if (columns_[std::size_t(c)].header.english == WeekdayAbbreviation(day, true)) {
                return c;
            }
        }
    }
    return -1;
}

// " 1 2" reads as 102: blanks count as 0 even before the first digit, but they do not end the
// sign's place, so "- 5" is -5; a minus after a digit is skipped.
std::int32_t ReadNumberText(std::string_view digits)
{
    std::int64_t n = 0;
    bool negative = false;
    bool started = false;
    for (const char c : digits) {
        int d = 0;
        if (c >= '0' && c <= '9') {
            d = c - '0';
            started = true;
        } else if (c == '-' && !started) {
            negative = true;
            continue;
        } else if (c != ' ') {
            continue;
        }
        // Clamping at each step keeps n within the 32-bit range, so n * 10 + d never overflows the
        // 64-bit sum; a negative result therefore stops at -2147483647.
        n = std::min<std::int64_t>(n * 10 + d, std::numeric_limits<std::int32_t>::max());
    }
    return std::int32_t(negative ? -n : n);
}

std::string MaskDigits(std::int32_t value, const NumberMask &mask)
{
    const bool negative = value < 0;
    // Widening to 64 bits before negating lets the most negative 32-bit value be negated too.
    std::string text = std::to_string(negative ? -std::int64_t(value) : std::int64_t(value));
    // The sign takes one of the mask's places: -5 with 4 digits pads to "005" and gives "-005", 42
    // gives "0042"; a longer number, 12345 with 4 digits, is kept whole, and the separator is not
    // inserted here.
    const int places = negative ? mask.digits - 1 : mask.digits;
    if (int(text.size()) < places) {
        text.insert(0, std::size_t(places) - text.size(), '0');
    }
    return negative ? "-" + text : text;
}

// Column 0 of each row is the row name, not a cell(), matching cell()'s contract of columns 1 and
// up; headers are never red.
TableTexts FillTable(const ParamTable &table, const ProjectModel &model, bool english)
{
    TableTexts texts;
    const int columns = table.columnCount();
    texts.columnWidths.reserve(std::size_t(columns));
    std::vector<TableCell> headerRow;
    headerRow.reserve(std::size_t(columns));
    for (int c = 0; c < columns; ++c) {
        texts.columnWidths.push_back(table.columns()[std::size_t(c)].width);
        headerRow.push_back({table.header(c, english), false});
    }
    texts.cells.reserve(std::size_t(table.rowCount()) + 1);
    texts.cells.push_back(std::move(headerRow));
    for (int row = 1; row <= table.rowCount(); ++row) {
        std::vector<TableCell> line;
        line.reserve(std::size_t(columns));
        line.push_back({table.rowName(row), false});
        for (int c = 1; c < columns; ++c) {
            line.push_back(table.cell(model, row, c, english));
        }
        texts.cells.push_back(std::move(line));
    }
    return texts;
}

std::string ItemText(const std::vector<BilingualText> &items, std::int32_t index, bool english)
{
    // A stored index outside the list shows as its number: 7 in a two-item list gives "7".
    if (index < 0 || index >= int(items.size())) {
        return std::to_string(index);
    }
    return std::string(items[std::size_t(index)].in(english));
}

} // namespace ziru
