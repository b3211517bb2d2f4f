// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/alarm_tables.h"

#include "messages/message_table.h"
#include "model/ladder_declarations.h"
#include "model/text_codec.h"
#include "params/list_items.h"

#include <algorithm>

// The tables over all eight alarms (for `ziru show` and `ziru set`), the ladder comment
// blocks, the alarms' captions and the tab view of the windows.
namespace ziru {

namespace {

// The caption serves both as the comment table's column header and, through
// AlarmLadderCommentLabel, as the words after the tab caption in each group's label line.
constexpr BilingualText kLadderCommentCaption{"Ladder Comment", "Çizim Açıklaması"};

// The ladder comment and LC of an alarm live in its first channel.
template <class Record> auto &FirstChannel(Record &alarm)
{
    // Index 0 is channel 1. The comment table below reads and writes LC and the ladder comment
    // only through this channel, so the copies in a weekly alarm's other channels are never
    // touched by it.
    return alarm.Channels[0];
}

// Every alarm's rows in one table: alarm a's channel c is row (a - 1) x channels + c.
class AllAlarmsTable final : public ParamTable
{
public:
    // Name, title, layout, print settings and columns all come from alarm 1's tab, so every
    // alarm's tab is taken to share them. channels_ is alarm 1's tab row count. The real work of
    // each row is handed to the tab of that row's alarm.
    explicit AllAlarmsTable(AlarmKind kind)
        : ParamTable(AlarmTab(kind, 1).name(), AlarmTab(kind, 1).titleMessage(), "",
                     AlarmTab(kind, 1).layout(), AlarmTab(kind, 1).print(),
                     AlarmTab(kind, 1).columns()),
          kind_(kind), channels_(AlarmTab(kind, 1).rowCount())
    {
    }

    // One flat row range over all alarms: kAlarmCount × channels_. For example, eight weekly
    // alarms with four channels each give 32 rows.
    int rowCount() const override { return kAlarmCount * channels_; }
    // A weekly row is named by its alarm's caption with the channel after a dot ("RTCWA3.2"). A
    // yearly alarm has a single channel, so its caption alone ("RTCYA3") names the row.
    std::string rowName(int row) const override
    {
        std::string name = AlarmTabCaption(kind_, alarmOf(row));
        if (kind_ == AlarmKind::Weekly) {
            name += "." + std::to_string(channelOf(row));
        }
        return name;
    }
    // Each accessor checks validCell first. It then turns the flat row into the row's alarm tab
    // and a 1-based channel row within that tab. Invalid cells return an empty or default value
    // without reaching any tab.
    TableCell cell(const ProjectModel &model, int row, int column, bool english) const override
    {
        return validCell(row, column) ? tab(row).cell(model, channelOf(row), column, english)
                                      : TableCell{};
    }
    bool applies(const ProjectModel &model, int row, int column) const override
    {
        return validCell(row, column) && tab(row).applies(model, channelOf(row), column);
    }
    NumberMask numberMask(const ProjectModel &model, int row, int column) const override
    {
        return validCell(row, column) ? tab(row).numberMask(model, channelOf(row), column)
                                      : NumberMask{};
    }
    std::string editorText(const ProjectModel &model, int row, int column) const override
    {
        return validCell(row, column) ? tab(row).editorText(model, channelOf(row), column)
                                      : std::string();
    }
    int selectedItem(const ProjectModel &model, int row, int column) const override
    {
        return validCell(row, column) ? tab(row).selectedItem(model, channelOf(row), column) : -1;
    }
    EditResult Edit(ProjectModel &model, int row, int column,
                    const CellInput &input) const override
    {
        return validCell(row, column) ? tab(row).Edit(model, channelOf(row), column, input)
                                      : EditResult::Ignored();
    }

    // A group is one alarm's channels. Groups are therefore numbered like alarms, 1..kAlarmCount,
    // which is the range groupLine accepts.
    int groupRows() const override { return channels_; }

    // "RTCWA3 Ladder Comment", the ladder comment and LC, tab-separated.
    std::string groupLine(const ProjectModel &model, int group, bool english) const override
    {
        // Group numbers outside the alarm range give an empty line rather than indexing the
        // comment table.
        if (group < 1 || group > kAlarmCount) {
            return {};
        }
        // The ladder comment and LC are taken from the comment table's own cells, not from the
        // tab. The printed line therefore shows the same converted comment text and LC item text
        // as the comment block.
        const ParamTable &comments = AlarmCommentsTable(kind_);
        return AlarmLadderCommentLabel(kind_, group, english) + "\t" +
               comments.cell(model, group, kAlarmLadderCommentColumn, english).text + "\t" +
               comments.cell(model, group, kAlarmLcColumn, english).text;
    }

private:
    // Rows are 1-based, so both formulas subtract 1 first. With 4 channels, row 10 gives alarm
    // 9/4+1 = 3 and channel 9%4+1 = 2, which is RTCWA3.2.
    int alarmOf(int row) const { return (row - 1) / channels_ + 1; }
    int channelOf(int row) const { return (row - 1) % channels_ + 1; }
    const ParamTable &tab(int row) const { return AlarmTab(kind_, alarmOf(row)); }

    AlarmKind kind_;
    int channels_;
};

// The ladder comment blocks: the alarm's ladder comment, and LC as its radio buttons set
// it, directly.
class AlarmCommentTable final : public ParamTable
{
public:
    // The table name depends on the kind, the title is borrowed from alarm 1's tab, and the row
    // prefix is RTCWA or RTCYA. Its three columns are the row name, the ladder comment, and an LC
    // toggle whose two items are the first two entries of kNoYesPresent.
    explicit AlarmCommentTable(AlarmKind kind)
        : ParamTable(
              kind == AlarmKind::Weekly ? "weekly-alarm-comments" : "yearly-alarm-comments",
              AlarmTab(kind, 1).titleMessage(), AlarmPrefix(kind), {60 + 110 + 25 + 3, 0},
              {650, 50},
              {{kHeaderNo, 60, ColumnKind::RowName, {}, 0},
               {kLadderCommentCaption, 110, ColumnKind::LadderComment, {}, 0},
               {kHeaderLc, 25, ColumnKind::Toggle, {kNoYesPresent[0], kNoYesPresent[1]}, 0}}),
          kind_(kind)
    {
    }

    // One row per alarm. Row r is alarm r and reads index r - 1 of the kind's model array.
    int rowCount() const override { return kAlarmCount; }

    TableCell cell(const ProjectModel &model, int row, int column, bool english) const override
    {
        if (!validCell(row, column)) {
            return {};
        }
        // The stored comment goes through Cp1254ToUtf8 both here and in editorText, so the cell
        // and the editor show the same text.
        if (column == kAlarmLadderCommentColumn) {
            return {Cp1254ToUtf8(ladderComment(model, row)), false};
        }
        // Every other valid column is LC. Its text is looked up in that column's own item list,
        // and the cell's flag is set only when LC is 1.
        const std::int32_t lc = kind_ == AlarmKind::Weekly
                                    ? FirstChannel(model.WeeklyAlarms[std::size_t(row - 1)]).LC
                                    : FirstChannel(model.YearlyAlarms[std::size_t(row - 1)]).LC;
        return {ItemText(columns()[std::size_t(column)].items, lc, english), lc == 1};
    }

    // Only the ladder comment column has editor text. LC is a toggle changed by flips, so it gets
    // an empty string.
    std::string editorText(const ProjectModel &model, int row, int column) const override
    {
        return validCell(row, column) && column == kAlarmLadderCommentColumn
                   ? Cp1254ToUtf8(ladderComment(model, row))
                   : std::string();
    }

    // Invalid cells are ignored before the alarm arrays are indexed. A valid edit goes to the
    // first channel of the weekly or yearly alarm for that row.
    EditResult Edit(ProjectModel &model, int row, int column,
                    const CellInput &input) const override
    {
        if (!validCell(row, column)) {
            return EditResult::Ignored();
        }
        if (kind_ == AlarmKind::Weekly) {
            return EditChannel(FirstChannel(model.WeeklyAlarms[std::size_t(row - 1)]), column,
                               input);
        }
        return EditChannel(FirstChannel(model.YearlyAlarms[std::size_t(row - 1)]), column, input);
    }

private:
    std::string_view ladderComment(const ProjectModel &model, int row) const
    {
        return kind_ == AlarmKind::Weekly
                   ? FirstChannel(model.WeeklyAlarms[std::size_t(row - 1)]).LadderComment.view()
                   : FirstChannel(model.YearlyAlarms[std::size_t(row - 1)]).LadderComment.view();
    }

    // The ladder comment sets LC after it; LC flips whatever the ladder comment holds.
    template <class Channel>
    static EditResult EditChannel(Channel &c, int column, const CellInput &input)
    {
        // LC accepts only Flip input and toggles whatever value is stored. It does this whether or
        // not a ladder comment exists.
        if (column == kAlarmLcColumn) {
            if (input.kind != CellInput::Kind::Flip) {
                return EditResult::Ignored();
            }
            return FlipField(c.LC);
        }
        // The ladder comment accepts only Text input. StoreLadderComment also receives LC, so
        // storing a comment can change LC as well.
        if (input.kind != CellInput::Kind::Text) {
            return EditResult::Ignored();
        }
        return StoreLadderComment(c.LadderComment, c.LC, input.text);
    }

    AlarmKind kind_;
};

} // namespace

// Dispatches on the kind only. The alarm number is passed to the kind's tab function without being
// checked here.
const ParamTable &AlarmTab(AlarmKind kind, int alarm)
{
    return kind == AlarmKind::Weekly ? WeeklyAlarmTab(alarm) : YearlyAlarmTab(alarm);
}

// Function-local statics: each table is built on the first call, and every later call returns the
// same instance. References handed out therefore stay valid.
const ParamTable &WeeklyAlarmsTable()
{
    static const AllAlarmsTable table(AlarmKind::Weekly);
    return table;
}

const ParamTable &YearlyAlarmsTable()
{
    static const AllAlarmsTable table(AlarmKind::Yearly);
    return table;
}

const ParamTable &WeeklyAlarmCommentsTable()
{
    static const AlarmCommentTable table(AlarmKind::Weekly);
    return table;
}

const ParamTable &YearlyAlarmCommentsTable()
{
    static const AlarmCommentTable table(AlarmKind::Yearly);
    return table;
}

const ParamTable &AlarmCommentsTable(AlarmKind kind)
{
    return kind == AlarmKind::Weekly ? WeeklyAlarmCommentsTable() : YearlyAlarmCommentsTable();
}

// The same prefix names the comment table's rows and starts every tab caption and ladder comment
// label.
std::string_view AlarmPrefix(AlarmKind kind)
{
    return kind == AlarmKind::Weekly ? "RTCWA" : "RTCYA";
}

std::string AlarmTabCaption(AlarmKind kind, int alarm)
{
    return std::string(AlarmPrefix(kind)) + std::to_string(alarm);
}

// For example, Weekly, 3, english gives "RTCWA3 Ladder Comment"; with english false the Turkish
// caption follows "RTCWA3 " instead.
std::string AlarmLadderCommentLabel(AlarmKind kind, int alarm, bool english)
{
    return AlarmTabCaption(kind, alarm) + " " + std::string(kLadderCommentCaption.in(english));
}

// The views point at string literals, which have static storage, so callers may keep them.
std::string_view AlarmInfoText(AlarmKind kind, bool english)
{
    if (kind == AlarmKind::Weekly) {
        return english ? "RTCWA parameters shall be updated via LX7 front panel with "
                         "(SET3->Password=B7D8) if \"LCD Prog.\" is \"Yes\"."
                       : "\"LCD Prog.\" \"Var\" işaretli ise RTCWA ayarları (SET3->Şifre=B7D8) "
                         "ile cihaz üzerinden güncellenebilir.";
    }
    return english ? "RTCYA parameters shall be updated via LX7 front panel with "
                     "(SET3->Password=B7D9) if \"LCD Prog.\" is \"Yes\"."
                   : "\"LCD Prog.\" \"Var\" işaretli ise RTCYA ayarları (SET3->Şifre=B7D9) ile "
                     "cihaz üzerinden güncellenebilir.";
}

std::string AlarmPrintTitle(AlarmKind kind, int alarm, bool english)
{
    return AlarmTab(kind, alarm).title(english) + " - " + AlarmTabCaption(kind, alarm);
}

// Like AllAlarmsTable, the view takes its metadata from alarm 1's tab. alarm_ starts at 1, so a
// new view shows alarm 1 until select is called.
AlarmTabView::AlarmTabView(AlarmKind kind)
    : ParamTable(AlarmTab(kind, 1).name(), AlarmTab(kind, 1).titleMessage(), "",
                 AlarmTab(kind, 1).layout(), AlarmTab(kind, 1).print(),
                 AlarmTab(kind, 1).columns()),
      kind_(kind)
{
}

void AlarmTabView::select(int alarm)
{
    // Out-of-range numbers leave the selection unchanged. current() therefore only ever asks
    // AlarmTab for an alarm in 1..kAlarmCount.
    if (alarm >= 1 && alarm <= kAlarmCount) {
        alarm_ = alarm;
    }
}

} // namespace ziru
