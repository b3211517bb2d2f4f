// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ladder_declarations.h"
#include "model/text_codec.h"
#include "params/alarm_tables.h"
#include "params/list_items.h"

#include <algorithm>

// The grid of a yearly alarm's tab: its one channel; the LCD programming flag, the ON and
// OFF dates as day, month and year chosen from lists (item 0 "------" leaves the part
// open), and the channel's comment. The parts of a date are not checked against each
// other: 31 February or an OFF date before the ON date are stored as chosen.
namespace ziru {

namespace {

// With kLastYear the year list holds 91 years, 2009 at item 1 through 2099 at item 91.
constexpr int kFirstYear = 2009;
constexpr int kLastYear = 2099;
// Item 0 of every date list, so a stored 0 means the part is left open.
constexpr BilingualText kOpen{"------", "------"};

std::vector<BilingualText> DayItems()
{
    // The number strings are built once; the item vector is rebuilt on each call.
    static const std::array<std::string, 31> days = [] {
        std::array<std::string, 31> texts;
        for (int d = 1; d <= 31; ++d) {
            texts[std::size_t(d - 1)] = std::to_string(d);
        }
        return texts;
    }();
    // kOpen takes index 0, so item d is day d and the stored value is the day itself.
    std::vector<BilingualText> items = {kOpen};
    for (const std::string &day : days) {
        items.push_back({day, day});
    }
    return items;
}

std::vector<BilingualText> MonthItems()
{
    std::vector<BilingualText> items = {kOpen};
    for (int m = 1; m <= 12; ++m) {
        // Month m lands at index m, matching the stored month number.
        items.push_back({MonthName(m, true), MonthName(m, false)});
    }
    return items;
}

std::vector<BilingualText> YearItems()
{
    static const std::array<std::string, kLastYear - kFirstYear + 1> years = [] {
        std::array<std::string, kLastYear - kFirstYear + 1> texts;
        for (int y = kFirstYear; y <= kLastYear; ++y) {
            texts[std::size_t(y - kFirstYear)] = std::to_string(y);
        }
        return texts;
    }();
    // Year y lands at index y - 2008, so a stored 1 means 2009.
    std::vector<BilingualText> items = {kOpen};
    for (const std::string &year : years) {
        items.push_back({year, year});
    }
    return items;
}

std::vector<TableColumn> YearlyColumns()
{
    // Each list is built once here and copied into both the ON and the OFF column.
    const std::vector<BilingualText> days = DayItems();
    const std::vector<BilingualText> months = MonthItems();
    const std::vector<BilingualText> years = YearItems();
    return {
        {{"Channel No", "Kanal No"}, 60, ColumnKind::RowName, {}, 0},
        {{"LCD Prog.", "LCD Prog."},
         60,
         ColumnKind::Toggle,
         {kNoYesPresent[0], kNoYesPresent[1]},
         0},
        {{"ON Day", "Açma Günü"}, 80, ColumnKind::Choice, days, 60},
        {{"ON Month", "Açma Ayı"}, 80, ColumnKind::Choice, months, 90},
        {{"ON Year", "Açma Yılı"}, 80, ColumnKind::Choice, years, 70},
        {{"OFF Day", "Kapatma Günü"}, 80, ColumnKind::Choice, days, 60},
        {{"OFF Month", "Kapatma Ayı"}, 80, ColumnKind::Choice, months, 90},
        {{"OFF Year", "Kapatma Yılı"}, 80, ColumnKind::Choice, years, 70},
        {kHeaderComment, 280, ColumnKind::Comment, {}, 0},
    };
}

// The date part a column shows (LCDProg for the other columns).
template <class Channel> auto &DateField(Channel &c, int column)
{
    // A template so one mapping serves both the const channel in cell and selectedItem and the
    // mutable one in Edit; it returns a reference to the channel's own field.
    switch (column) {
    case kYearlyOnDay:
        return c.OnDay;
    case kYearlyOnMonth:
        return c.OnMonth;
    case kYearlyOnYear:
        return c.OnYear;
    case kYearlyOffDay:
        return c.OffDay;
    case kYearlyOffMonth:
        return c.OffMonth;
    case kYearlyOffYear:
        return c.OffYear;
    default:
        // The Toggle column reaches LCDProg through this fallback.
        return c.LCDProg;
    }
}

class YearlyAlarmTable final : public ParamTable
{
public:
    explicit YearlyAlarmTable(int alarm)
        : ParamTable("yearly-alarms", MessageId::kYearlyAlarms, "", {9 + 881, 2 * 19 + 1, 3, 3, 0},
                     {910, 0}, YearlyColumns()),
          alarm_(alarm)
    {
    }

    // A yearly alarm has a single channel, so the tab has one row.
    int rowCount() const override { return 1; }

    TableCell cell(const ProjectModel &model, int row, int column, bool english) const override
    {
        if (!validCell(row, column)) {
            return {};
        }
        const YearlyAlarmChannel &c = channel(model);
        // The comment is handled first because DateField has no case for it.
        if (column == kYearlyComment) {
            return {Cp1254ToUtf8(c.ChannelComment.view()), false};
        }
        const std::int32_t v = DateField(c, column);
        // The item text for the stored value, with the cell's second member set for any value
        // other than 0, the open item.
        return {ItemText(columns()[std::size_t(column)].items, v, english), v != 0};
    }

    std::string editorText(const ProjectModel &model, int row, int column) const override
    {
        // Only the comment has editor text; Choice columns are edited by picking an item through
        // selectedItem.
        if (!validCell(row, column) || column != kYearlyComment) {
            return {};
        }
        return Cp1254ToUtf8(channel(model).ChannelComment.view());
    }

    int selectedItem(const ProjectModel &model, int row, int column) const override
    {
        if (!validCell(row, column) || columns()[std::size_t(column)].kind != ColumnKind::Choice) {
            return -1;
        }
        const std::int32_t v = DateField(channel(model), column);
        // A stored value outside the column's list selects nothing (-1) instead of indexing past
        // it; 40 in a day column of 32 items gives -1.
        return v >= 0 && v < std::int32_t(columns()[std::size_t(column)].items.size()) ? v : -1;
    }

    EditResult Edit(ProjectModel &model, int row, int column,
                    const CellInput &input) const override
    {
        // Unlike the weekly table there is no applies check, so every valid cell is editable.
        if (!validCell(row, column)) {
            return EditResult::Ignored();
        }
        YearlyAlarmChannel &c = channel(model);
        const TableColumn &col = columns()[std::size_t(column)];
        switch (col.kind) {
        case ColumnKind::Toggle:
            if (input.kind != CellInput::Kind::Flip) {
                return EditResult::Ignored();
            }
            // LCDProg is the only Toggle column.
            return FlipField(c.LCDProg);
        case ColumnKind::Choice: {
            // The bounds check keeps every stored part naming an item of its list; item 0 leaves
            // the part open.
            if (input.kind != CellInput::Kind::Item || input.value < 0 ||
                input.value >= std::int32_t(col.items.size())) {
                return EditResult::Ignored();
            }
            // The item index is stored as it is, with no check against the date's other parts.
            return StoreNumber(DateField(c, column), input.value);
        }
        case ColumnKind::Comment: {
            if (input.kind != CellInput::Kind::Text) {
                return EditResult::Ignored();
            }
            return StoreTextField(c.ChannelComment, input.text);
        }
        default:
            return EditResult::Ignored();
        }
    }

private:
    YearlyAlarmChannel &channel(ProjectModel &model) const
    {
        // alarm_ is 1-based; Channels[0] is the alarm's only channel.
        return model.YearlyAlarms[std::size_t(alarm_ - 1)].Channels[0];
    }
    const YearlyAlarmChannel &channel(const ProjectModel &model) const
    {
        return model.YearlyAlarms[std::size_t(alarm_ - 1)].Channels[0];
    }

    int alarm_;
};

} // namespace

const ParamTable &YearlyAlarmTab(int alarm)
{
    static const std::array<YearlyAlarmTable, kAlarmCount> tabs = {
        YearlyAlarmTable(1), YearlyAlarmTable(2), YearlyAlarmTable(3), YearlyAlarmTable(4),
        YearlyAlarmTable(5), YearlyAlarmTable(6), YearlyAlarmTable(7), YearlyAlarmTable(8)};
    // Out-of-range numbers are clamped into 1..kAlarmCount as for the weekly tabs.
    return tabs[std::size_t(std::clamp(alarm, 1, kAlarmCount) - 1)];
}

} // namespace ziru
