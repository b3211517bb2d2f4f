// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/field_catalogue.h"
#include "model/ladder_declarations.h"
#include "model/text_codec.h"
#include "params/alarm_tables.h"
#include "params/list_items.h"

#include <algorithm>

// The grid of a weekly alarm's tab: one row per channel; the LCD programming flag, the ON
// and OFF switches with their times of day, the seven weekdays and the channel's comment.
namespace ziru {

namespace {

// Same shape TimeMask gives units 2 and 3, so the two time columns edit as HH:MM.
constexpr NumberMask kTimeMask{4, 2, ':'};
// Upper bound for both the shown and the typed time; the editor clamps to it, StoreTime refuses
// past it and AlarmTimeText shows "**:**" past it.
constexpr int kLastMinuteOfDay = field_range::kMinuteOfDay.max;

std::vector<TableColumn> WeeklyColumns()
{
    // Every Toggle column shares these two items, so a flag's stored value picks its text by
    // index.
    const std::vector<BilingualText> flag = {kNoYesPresent[0], kNoYesPresent[1]};
    std::vector<TableColumn> columns = {
        {{"Channel No", "Kanal No"}, 60, ColumnKind::RowName, {}, 0},
        {{"LCD Prog.", "LCD Prog."}, 60, ColumnKind::Toggle, flag, 0},
        {{"ON", "Açma"}, 40, ColumnKind::Toggle, flag, 0},
        {{"ON Time", "Açma Zamanı"}, 75, ColumnKind::Number, {}, 0},
        {{"OFF", "Kapatma"}, 50, ColumnKind::Toggle, flag, 0},
        {{"OFF Time", "Kapatma Zam."}, 75, ColumnKind::Number, {}, 0},
    };
    // The seven weekday columns follow the six fixed ones, which puts the comment column last, at
    // index 13.
    for (int day = 1; day <= 7; ++day) {
        const BilingualText header{WeekdayAbbreviation(day, true),
                                   WeekdayAbbreviation(day, false)};
        columns.push_back({header, 30, ColumnKind::Toggle, flag, 0});
    }
    columns.push_back({kHeaderComment, 280, ColumnKind::Comment, {}, 0});
    return columns;
}

class WeeklyAlarmTable final : public ParamTable
{
public:
    explicit WeeklyAlarmTable(int alarm)
        : ParamTable("weekly-alarms", MessageId::kWeeklyAlarms, "",
                     {14 + 851, 5 * 19 + 1, 10, 5, 75}, {880, 0}, WeeklyColumns()),
          alarm_(alarm)
    {
    }

    int rowCount() const override { return kWeeklyAlarmChannels; }

    TableCell cell(const ProjectModel &model, int row, int column, bool english) const override
    {
        // An invalid row or column gives a default cell rather than reaching channel(), which
        // indexes the model directly.
        if (!validCell(row, column)) {
            return {};
        }
        const WeeklyAlarmChannel &c = channel(model, row);
        // Weekday cells go grey when neither switch is enabled; a switch counts as enabled only
        // when its value is exactly 1.
        const bool anyEnabled = c.OnEnabled == 1 || c.OffEnabled == 1;
        switch (column) {
        case kWeeklyLcdProg:
            return flagCell(column, c.LCDProg, english);
        case kWeeklyOn:
            return flagCell(column, c.OnEnabled, english);
        case kWeeklyOnTime:
            return TimeCell(c.OnTime, c.OnEnabled == 0);
        case kWeeklyOff:
            return flagCell(column, c.OffEnabled, english);
        case kWeeklyOffTime:
            return TimeCell(c.OffTime, c.OffEnabled == 0);
        case kWeeklyComment:
            return {Cp1254ToUtf8(c.ChannelComment.view()), false};
        default: {
            // Only weekday columns reach here; subtracting kWeeklyMonday turns the column into a
            // 0-based index into Days.
            TableCell day = flagCell(column, c.Days[column - kWeeklyMonday], english);
            day.grey = !anyEnabled;
            return day;
        }
        }
    }

    bool applies(const ProjectModel &model, int row, int column) const override
    {
        // Edit calls this before changing anything, so a time whose switch is off, or the weekdays
        // while both switches are off, cannot be edited.
        if (!validCell(row, column)) {
            return false;
        }
        const WeeklyAlarmChannel &c = channel(model, row);
        switch (column) {
        case kWeeklyOnTime:
            return c.OnEnabled == 1;
        case kWeeklyOffTime:
            return c.OffEnabled == 1;
        default:
            if (column >= kWeeklyMonday && column <= kWeeklySunday) {
                return c.OnEnabled == 1 || c.OffEnabled == 1;
            }
            // Flags, the comment and any other column always take edits.
            return true;
        }
    }

    NumberMask numberMask(const ProjectModel &, int, int column) const override
    {
        // Only the two time columns get a mask; the others get a default NumberMask.
        return column == kWeeklyOnTime || column == kWeeklyOffTime ? kTimeMask : NumberMask{};
    }

    // A time loads as its HHMM digits.
    std::string editorText(const ProjectModel &model, int row, int column) const override
    {
        if (!validCell(row, column)) {
            return {};
        }
        const WeeklyAlarmChannel &c = channel(model, row);
        switch (column) {
        case kWeeklyOnTime:
        case kWeeklyOffTime: {
            // A stored time outside the day is clamped first, so the editor always loads a valid
            // HHMM; 570 minutes loads as 9*100+30 = 930.
            const std::int32_t t = std::clamp<std::int32_t>(
                column == kWeeklyOnTime ? c.OnTime : c.OffTime, 0, kLastMinuteOfDay);
            return MaskDigits(t / 60 * 100 + t % 60, kTimeMask);
        }
        case kWeeklyComment:
            return Cp1254ToUtf8(c.ChannelComment.view());
        default:
            return {};
        }
    }

    EditResult Edit(ProjectModel &model, int row, int column,
                    const CellInput &input) const override
    {
        // The applies check also rejects the grey cells, so they can be seen but not changed.
        if (!validCell(row, column) || !applies(model, row, column)) {
            return EditResult::Ignored();
        }
        WeeklyAlarmChannel &c = channel(model, row);
        // Dispatch goes by the column's kind, and input of another kind is ignored, not refused.
        switch (columns()[std::size_t(column)].kind) {
        case ColumnKind::Toggle:
            if (input.kind != CellInput::Kind::Flip) {
                return EditResult::Ignored();
            }
            return FlipField(toggleField(c, column));
        case ColumnKind::Number:
            if (input.kind != CellInput::Kind::Number) {
                return EditResult::Ignored();
            }
            // The two time columns are the only Number columns, so anything but ON Time writes OFF
            // Time.
            return StoreTime(column == kWeeklyOnTime ? c.OnTime : c.OffTime, input.value);
        case ColumnKind::Comment:
            if (input.kind != CellInput::Kind::Text) {
                return EditResult::Ignored();
            }
            return StoreTextField(c.ChannelComment, input.text);
        default:
            return EditResult::Ignored();
        }
    }

private:
    WeeklyAlarmChannel &channel(ProjectModel &model, int row) const
    {
        // Both alarm_ and row are 1-based and are shifted to 0-based indices; each caller checks
        // validCell before coming here.
        return model.WeeklyAlarms[std::size_t(alarm_ - 1)].Channels[std::size_t(row - 1)];
    }
    const WeeklyAlarmChannel &channel(const ProjectModel &model, int row) const
    {
        return model.WeeklyAlarms[std::size_t(alarm_ - 1)].Channels[std::size_t(row - 1)];
    }

    // A time, grey while its switch is not enabled.
    static TableCell TimeCell(std::int32_t minutes, bool grey)
    {
        // AlarmTimeText shows a stored value outside 0..kLastMinuteOfDay as "**:**".
        TableCell cell{AlarmTimeText(minutes)};
        cell.grey = grey;
        return cell;
    }

    TableCell flagCell(int column, std::int32_t value, bool english) const
    {
        // The item text for the stored value, with the cell's second member set for any nonzero
        // value.
        return {ItemText(columns()[std::size_t(column)].items, value, english), value != 0};
    }

    static Int32Le &toggleField(WeeklyAlarmChannel &c, int column)
    {
        switch (column) {
        case kWeeklyLcdProg:
            return c.LCDProg;
        case kWeeklyOn:
            return c.OnEnabled;
        case kWeeklyOff:
            return c.OffEnabled;
        default:
            // Only reached for weekday columns, since Edit calls this only for Toggle columns.
            return c.Days[column - kWeeklyMonday];
        }
    }

    // HHMM as typed: 60 minutes or more, or a time past 23:59, is refused.
    static EditResult StoreTime(Int32Le &field, std::int32_t hhmm)
    {
        // 1830 splits into 30 minutes and 18 hours, a total of 1110; 1275 is refused for its 75
        // minutes, and 2400 is refused as 1440 is past the last minute of the day.
        const std::int32_t minutes = hhmm % 100;
        // Computed in 64 bits so a large typed value times 60 cannot overflow before the range
        // check.
        const std::int64_t total = std::int64_t(hhmm / 100) * 60 + minutes;
        // For a negative hhmm the remainder is negative too, so the hhmm < 0 test is what refuses
        // it.
        if (hhmm < 0 || minutes > 59 || total > kLastMinuteOfDay) {
            return EditResult::Refused(ParamMessage::WrongTimeValue);
        }
        // The stored value is minutes since midnight, the unit AlarmTimeText and editorText read
        // back.
        return StoreNumber(field, std::int32_t(total));
    }

    // 1-based alarm number, fixed at construction.
    int alarm_;
};

} // namespace

const ParamTable &WeeklyAlarmTab(int alarm)
{
    // Built once, on the first call; alarm n lives at index n - 1.
    static const std::array<WeeklyAlarmTable, kAlarmCount> tabs = {
        WeeklyAlarmTable(1), WeeklyAlarmTable(2), WeeklyAlarmTable(3), WeeklyAlarmTable(4),
        WeeklyAlarmTable(5), WeeklyAlarmTable(6), WeeklyAlarmTable(7), WeeklyAlarmTable(8)};
    // Out-of-range numbers are clamped rather than rejected: 0 gives alarm 1, and anything above
    // kAlarmCount gives the last alarm.
    return tabs[std::size_t(std::clamp(alarm, 1, kAlarmCount) - 1)];
}

std::string AlarmTimeText(int minutes)
{
    // Out-of-range values show as asterisks rather than a wrong time.
    if (minutes < 0 || minutes > kLastMinuteOfDay) {
        return "**:**";
    }
    // Two digits suffice because hours stay in 0..23 and minutes in 0..59 after the check above;
    // 605 gives "10:05".
    const auto two = [](int v) { return std::string(1, char('0' + v / 10)) + char('0' + v % 10); };
    return two(minutes / 60) + ":" + two(minutes % 60);
}

} // namespace ziru
