// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"
#include "model/operand_counts.h"
#include "params/param_table.h"

#include <array>
#include <string>

// The tables of the clock alarms. Each editor window shows one alarm at a time on eight
// tabs: a weekly alarm's tab is a grid of its four channels, a yearly alarm's tab a grid
// of its one channel. Under the grid stands the alarm's ladder comment with its LC radio
// buttons (only channel 1's ladder comment and LC are used, as the alarm's).
//
//   WeeklyAlarmTab(n), YearlyAlarmTab(n)   the grid of alarm n's tab (rows named 1..4 or 1,
//                                          as the "Channel No" column shows them)
//   WeeklyAlarmsTable(), YearlyAlarmsTable()
//                                          every alarm's rows in one table, for `ziru show`
//                                          and `ziru set`: rows RTCWA3.2 (alarm 3, channel
//                                          2) and RTCYA3, one group of rows per alarm
//   WeeklyAlarmCommentsTable(), YearlyAlarmCommentsTable()
//                                          the ladder comment blocks: rows RTCWA1..8 or
//                                          RTCYA1..8, "Ladder Comment" and "LC"; LC is set
//                                          directly, with or without a ladder comment, as
//                                          the radio buttons set it
namespace ziru {

static_assert(kWeeklyAlarmCount == kYearlyAlarmCount);
constexpr int kAlarmCount = kWeeklyAlarmCount;
constexpr int kWeeklyAlarmChannels = 4;

enum class AlarmKind { Weekly, Yearly };

const ParamTable &WeeklyAlarmTab(int alarm); // alarm 1..8
const ParamTable &YearlyAlarmTab(int alarm);
const ParamTable &AlarmTab(AlarmKind kind, int alarm);
const ParamTable &WeeklyAlarmsTable();
const ParamTable &YearlyAlarmsTable();
const ParamTable &WeeklyAlarmCommentsTable();
const ParamTable &YearlyAlarmCommentsTable();
const ParamTable &AlarmCommentsTable(AlarmKind kind);

// The comment tables' columns.
constexpr int kAlarmLadderCommentColumn = 1;
constexpr int kAlarmLcColumn = 2;

// The weekly grid's columns.
enum WeeklyAlarmColumn {
    kWeeklyLcdProg = 1,
    kWeeklyOn = 2,
    kWeeklyOnTime = 3,
    kWeeklyOff = 4,
    kWeeklyOffTime = 5,
    kWeeklyMonday = 6,
    kWeeklySunday = 12,
    kWeeklyComment = 13,
};

// The yearly grid's columns.
enum YearlyAlarmColumn {
    kYearlyLcdProg = 1,
    kYearlyOnDay = 2,
    kYearlyOnMonth = 3,
    kYearlyOnYear = 4,
    kYearlyOffDay = 5,
    kYearlyOffMonth = 6,
    kYearlyOffYear = 7,
    kYearlyComment = 8,
};

// "RTCWA" / "RTCYA" and the tab captions "RTCWA3".
std::string_view AlarmPrefix(AlarmKind kind);
std::string AlarmTabCaption(AlarmKind kind, int alarm);
// The label over the ladder comment: "RTCWA3 Ladder Comment" / "RTCWA3 Çizim Açıklaması".
std::string AlarmLadderCommentLabel(AlarmKind kind, int alarm, bool english);
// The note under the chart about changing the alarm on the relay's front panel.
std::string_view AlarmInfoText(AlarmKind kind, bool english);

// The table's own title and " - " and the tab caption: "Weekly Alarms - RTCWA3", as the
// printout heads each alarm's table.
std::string AlarmPrintTitle(AlarmKind kind, int alarm, bool english);

// A time of day (minutes after midnight) as the grid shows it: "08:00".
std::string AlarmTimeText(int minutes);

// The tab view a window shows: the table of the selected alarm's tab, switched by the
// window's tab set. It belongs to the window; the tables it shows are immutable.
class AlarmTabView final : public ParamTable
{
public:
    explicit AlarmTabView(AlarmKind kind);

    AlarmKind kind() const { return kind_; }
    int alarm() const { return alarm_; }
    void select(int alarm); // 1..8; other values are ignored

    int rowCount() const override { return current().rowCount(); }
    std::string rowName(int row) const override { return current().rowName(row); }
    TableCell cell(const ProjectModel &model, int row, int column, bool english) const override
    {
        return current().cell(model, row, column, english);
    }
    bool applies(const ProjectModel &model, int row, int column) const override
    {
        return current().applies(model, row, column);
    }
    NumberMask numberMask(const ProjectModel &model, int row, int column) const override
    {
        return current().numberMask(model, row, column);
    }
    std::string editorText(const ProjectModel &model, int row, int column) const override
    {
        return current().editorText(model, row, column);
    }
    int selectedItem(const ProjectModel &model, int row, int column) const override
    {
        return current().selectedItem(model, row, column);
    }
    EditResult Edit(ProjectModel &model, int row, int column,
                    const CellInput &input) const override
    {
        return current().Edit(model, row, column, input);
    }

private:
    const ParamTable &current() const { return AlarmTab(kind_, alarm_); }

    AlarmKind kind_;
    int alarm_ = 1;
};

} // namespace ziru
