// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_codec.h"
#include "params/alarm_tables.h"
#include "table_fixture.h"

using namespace ziru;
using ziru::test::TableFixture;

namespace {

// The fixture holds the four alarm tables by reference. The model and the Enter, Edit, Type and
// Cell helpers come from TableFixture.
class AlarmTables : public TableFixture
{
protected:
    const ParamTable &weekly = WeeklyAlarmsTable();
    const ParamTable &yearly = YearlyAlarmsTable();
    const ParamTable &weeklyComments = WeeklyAlarmCommentsTable();
    const ParamTable &yearlyComments = YearlyAlarmCommentsTable();

    // This maps alarm and channel numbers, both counted from 1 as the row names count them, to the
    // channel record.
    WeeklyAlarmChannel &channel(int alarm, int channel)
    {
        return model().WeeklyAlarms[alarm - 1].Channels[channel - 1];
    }
};

TEST_F(AlarmTables, RowsAreNamedAfterTheAlarmAndChannel)
{
    // Eight alarms of four channels give 32 rows, numbered from 1. Row 10 is (3 − 1) × 4 + 2,
    // which is alarm 3, channel 2. FindRow ignores case.
    EXPECT_EQ(weekly.rowCount(), 32);
    EXPECT_EQ(weekly.rowName(1), "RTCWA1.1");
    EXPECT_EQ(weekly.rowName(10), "RTCWA3.2");
    EXPECT_EQ(weekly.FindRow("rtcwa3.2"), 10);
    EXPECT_EQ(yearly.rowCount(), 8);
    EXPECT_EQ(yearly.FindRow("RTCYA3"), 3);
    EXPECT_EQ(weeklyComments.FindRow("RTCWA3"), 3);
    // The per-alarm tab names its rows by the channel number alone.
    EXPECT_EQ(WeeklyAlarmTab(3).rowName(2), "2") << "the tab's Channel No column";
    // The second argument of header picks English, so false gives the Turkish headers.
    // kWeeklyMonday + 3 is Thursday's column.
    EXPECT_EQ(weekly.header(0, false), "Kanal No");
    EXPECT_EQ(weekly.header(kWeeklyOffTime, false), "Kapatma Zam.");
    EXPECT_EQ(weekly.header(kWeeklyMonday + 3, true), "Thr");
}

TEST_F(AlarmTables, TimesAreEnteredAsHoursAndMinutesOfOneDay)
{
    struct Case
    {
        const char *name;
        const char *value;
        CellEntryResult::Status status;
        int stored; // OnTime afterwards, from 600
    };
    // Times are stored as minutes of the day, so "08:00" stores 8 × 60 = 480. An entry of 24:00,
    // or one with a 60th minute, is refused with WrongTimeValue. Text without a colon is wrong
    // usage rather than a refused value.
    const Case cases[] = {
        {"23:59 is the last minute", "23:59", CellEntryResult::Status::Done, 1439},
        {"24:00 is past the day", "24:00", CellEntryResult::Status::Refused, 600},
        {"12:60 has too many minutes", "12:60", CellEntryResult::Status::Refused, 600},
        {"midnight", "00:00", CellEntryResult::Status::Done, 0},
        {"08:00", "08:00", CellEntryResult::Status::Done, 480},
        {"no colon is not a time", "0800", CellEntryResult::Status::Usage, 600},
    };
    WeeklyAlarmChannel &c = channel(3, 2);
    // The ON time takes entries only while its switch is on, as the next test shows.
    c.OnEnabled = 1;
    for (const Case &k : cases) {
        // OnTime is reset before each case, so a refused or unusable entry can be seen to leave
        // 600 in place.
        c.OnTime = 600;
        const CellEntryResult result = Enter(weekly, "RTCWA3.2", "ON Time", k.value);
        EXPECT_EQ(result.status, k.status) << k.name;
        EXPECT_EQ(c.OnTime, k.stored) << k.name;
        if (k.status == CellEntryResult::Status::Refused) {
            ASSERT_TRUE(result.message) << k.name;
            EXPECT_EQ(result.message->id, ParamMessage::WrongTimeValue) << k.name;
        }
    }
    EXPECT_EQ(ParamMessageText(ParamMessage::WrongTimeValue, {}, false), "Hatalı giriş...");
    // The last case left 600 in place, which shows as 10:00. Row 10 is RTCWA3.2 again.
    EXPECT_EQ(Cell(weekly, "RTCWA3.2", "ON Time").text, "10:00");
    // The editor loads the time as its HHMM digits.
    EXPECT_EQ(weekly.editorText(model(), 10, kWeeklyOnTime), "1000");
    // The tab is typed with HHMM digits, so 2359 stores 23 × 60 + 59 = 1439.
    EXPECT_EQ(Type(WeeklyAlarmTab(3), "2", "ON Time", "2359").status, EditStatus::Stored);
    EXPECT_EQ(c.OnTime, 1439);
}

TEST_F(AlarmTables, TimesAndWeekdaysApplyOnlyWhileASwitchIsEnabled)
{
    WeeklyAlarmChannel &c = channel(1, 4);
    // Channel 4 of alarm 1 starts with both switches off, so its times and days are grey and any
    // edits to them are ignored.
    EXPECT_TRUE(Cell(weekly, "RTCWA1.4", "ON Time").grey);
    EXPECT_TRUE(Cell(weekly, "RTCWA1.4", "OFF Time").grey);
    EXPECT_TRUE(Cell(weekly, "RTCWA1.4", "Wed").grey);
    EXPECT_EQ(Enter(weekly, "RTCWA1.4", "ON Time", "08:00").status,
              CellEntryResult::Status::Ignored);
    EXPECT_EQ(Edit(weekly, "RTCWA1.4", "Wed", CellInput::Flip()).status, EditStatus::Ignored);
    EXPECT_EQ(c.Days[2], 0);

    // Enabling OFF ungreys the OFF time and the weekdays. The ON time stays grey because its own
    // switch is still off.
    ASSERT_EQ(Enter(weekly, "RTCWA1.4", "OFF", "Yes").status, CellEntryResult::Status::Done);
    EXPECT_EQ(c.OffEnabled, 1);
    EXPECT_TRUE(Cell(weekly, "RTCWA1.4", "OFF").red);
    EXPECT_TRUE(Cell(weekly, "RTCWA1.4", "ON Time").grey) << "ON is still off";
    EXPECT_FALSE(Cell(weekly, "RTCWA1.4", "OFF Time").grey);
    EXPECT_FALSE(Cell(weekly, "RTCWA1.4", "Wed").grey) << "one switch enables the weekdays";
    EXPECT_EQ(Edit(weekly, "RTCWA1.4", "Wed", CellInput::Flip()).status, EditStatus::Stored);
    EXPECT_EQ(c.Days[2], 1);
    EXPECT_EQ(Cell(weekly, "RTCWA1.4", "Wed").text, "Yes");
    EXPECT_TRUE(Cell(weekly, "RTCWA1.4", "Wed").red);
    // The last argument of Cell picks the language: Turkish shows "Var" where English shows "Yes".
    EXPECT_EQ(Cell(weekly, "RTCWA1.4", "Wed", false).text, "Var");
    EXPECT_EQ(Enter(weekly, "RTCWA1.4", "LCD Prog.", "Yes").status, CellEntryResult::Status::Done);
    EXPECT_EQ(c.LCDProg, 1);
    EXPECT_EQ(Enter(weekly, "RTCWA1.4", "Comment", "Hall lights").status,
              CellEntryResult::Status::Done);
    EXPECT_EQ(c.ChannelComment.view(), "Hall lights");
}

TEST_F(AlarmTables, YearlyDatesAreChosenFromTheirLists)
{
    // This is alarm 3's record. Each row below enters one column, then checks the stored value,
    // its Turkish text, its red mark and the list index that selectedItem reports.
    YearlyAlarmChannel &c = model().YearlyAlarms[2].Channels[0];
    const struct
    {
        const char *column;
        const char *value;
        Int32Le *field;
        int stored;
        const char *turkish;
    } rows[] = {
        {"ON Day", "1", &c.OnDay, 1, "1"},
        {"ON Month", "January", &c.OnMonth, 1, "Ocak"},
        {"ON Year", "2010", &c.OnYear, 2, "2010"},
        {"OFF Day", "31", &c.OffDay, 31, "31"},
        {"OFF Month", "december", &c.OffMonth, 12, "Aralık"},
        {"OFF Year", "2099", &c.OffYear, 91, "2099"},
        {"ON Year", "------", &c.OnYear, 0, "------"},
    };
    // Years are stored as list indices: 2010 is stored as 2, 2099 as 91, and "------" as 0. Months
    // are matched ignoring case and stored as 1 to 12. Any nonzero value is shown red.
    for (const auto &r : rows) {
        EXPECT_EQ(Enter(yearly, "RTCYA3", r.column, r.value).status, CellEntryResult::Status::Done)
            << r.column << '=' << r.value;
        EXPECT_EQ(*r.field, r.stored) << r.column << '=' << r.value;
        EXPECT_EQ(Cell(yearly, "RTCYA3", r.column, false).text, r.turkish) << r.column;
        EXPECT_EQ(Cell(yearly, "RTCYA3", r.column).red, r.stored != 0) << r.column;
        EXPECT_EQ(yearly.selectedItem(model(), 3, Column(yearly, r.column)), r.stored);
    }
    EXPECT_EQ(Enter(yearly, "RTCYA3", "ON Month", "Janvier").status,
              CellEntryResult::Status::Usage);
    // 2008 is not an item of the year list, and "Janvier" is not a month name, so both entries are
    // wrong usage.
    EXPECT_EQ(Enter(yearly, "RTCYA3", "ON Year", "2008").status, CellEntryResult::Status::Usage);
    // No rule ties a date's parts: 31 February is stored as chosen.
    EXPECT_EQ(Enter(yearly, "RTCYA3", "ON Month", "February").status,
              CellEntryResult::Status::Done);
    EXPECT_EQ(Enter(yearly, "RTCYA3", "ON Day", "31").status, CellEntryResult::Status::Done);
    EXPECT_EQ(c.OnDay, 31);
    EXPECT_EQ(c.OnMonth, 2);
}

TEST_F(AlarmTables, TheLadderCommentBlockKeepsTheAlarmsCommentAndLc)
{
    WeeklyAlarmChannel &first = channel(3, 1);
    EXPECT_EQ(Enter(weeklyComments, "RTCWA3", "Ladder Comment", "Pump").status,
              CellEntryResult::Status::Done);
    // Writing a ladder comment also turns LC on. Turning LC off afterwards keeps the comment.
    EXPECT_EQ(first.LadderComment.view(), "Pump");
    EXPECT_EQ(first.LC, 1) << "a ladder comment switches LC on";
    EXPECT_EQ(Enter(weeklyComments, "RTCWA3", "LC", "No").status, CellEntryResult::Status::Done);
    EXPECT_EQ(first.LC, 0);
    EXPECT_EQ(first.LadderComment.view(), "Pump");
    // Clearing the comment does not turn LC back on.
    EXPECT_EQ(Enter(weeklyComments, "RTCWA3", "Ladder Comment", "").status,
              CellEntryResult::Status::Done);
    EXPECT_EQ(first.LC, 0);
    // The radio buttons set LC directly, with or without a ladder comment.
    EXPECT_EQ(Enter(weeklyComments, "RTCWA3", "LC", "Yes").status, CellEntryResult::Status::Done);
    EXPECT_EQ(first.LC, 1);
    // The comment block stores LC and the ladder comment in channel 1 only.
    EXPECT_EQ(channel(3, 2).LC, 0) << "only channel 1 holds the alarm's";

    EXPECT_EQ(
        Enter(yearlyComments, "RTCYA8", "Ladder Comment", "Çok uzun bir çizim açıklaması metni")
            .status,
        CellEntryResult::Status::Done);
    const YearlyAlarmChannel &y = model().YearlyAlarms[7].Channels[0];
    // The text is stored in code page 1254 and cut to 20 bytes. Each letter here is one byte in
    // that code page, so converting it back gives the first 20 characters.
    EXPECT_EQ(Cp1254ToUtf8(y.LadderComment.view()), "Çok uzun bir çizim a") << "cut to 20";
    EXPECT_EQ(y.LC, 1);
    // groupLine joins three parts with tabs: the row name with the block label, the comment, and
    // LC's text. An empty comment leaves two tabs side by side.
    EXPECT_EQ(yearly.groupLine(model(), 8, false),
              "RTCYA8 Çizim Açıklaması\tÇok uzun bir çizim a\tVar");
    EXPECT_EQ(weekly.groupLine(model(), 3, true), "RTCWA3 Ladder Comment\t\tYes");
    // A weekly alarm's comment block spans its four channel rows, while a yearly alarm's spans its
    // single row.
    EXPECT_EQ(weekly.groupRows(), 4);
    EXPECT_EQ(yearly.groupRows(), 1);
}

TEST_F(AlarmTables, DamagedValuesShowWithoutReadingOutside)
{
    WeeklyAlarmChannel &c = channel(8, 4);
    c.OnTime = -5;
    c.OffTime = 99999;
    c.Days[6] = 7;
    model().YearlyAlarms[7].Channels[0].OnMonth = 44;
    model().YearlyAlarms[7].Channels[0].OffYear = -1;
    // Minutes out of range print as "**:**". Day flags, months and years print their raw number,
    // and selectedItem gives -1 when the value is not a list item.
    EXPECT_EQ(Cell(weekly, "RTCWA8.4", "ON Time").text, "**:**");
    EXPECT_EQ(Cell(weekly, "RTCWA8.4", "OFF Time").text, "**:**");
    EXPECT_EQ(Cell(weekly, "RTCWA8.4", "Sun").text, "7");
    EXPECT_EQ(Cell(yearly, "RTCYA8", "ON Month").text, "44");
    EXPECT_EQ(yearly.selectedItem(model(), 8, kYearlyOnMonth), -1);
    EXPECT_EQ(Cell(yearly, "RTCYA8", "OFF Year").text, "-1");
}

TEST_F(AlarmTables, TheTabViewShowsTheSelectedAlarm)
{
    // The weekly tab view shows the four channels of one alarm. select changes the alarm only for
    // numbers 1 to 8.
    AlarmTabView view(AlarmKind::Weekly);
    EXPECT_EQ(view.name(), "weekly-alarms");
    EXPECT_EQ(view.rowCount(), 4);
    channel(5, 2).OnEnabled = 1;
    view.select(5);
    EXPECT_EQ(view.alarm(), 5);
    EXPECT_EQ(view.cell(model(), 2, kWeeklyOn, true).text, "Yes");
    view.select(9);
    EXPECT_EQ(view.alarm(), 5) << "an alarm outside 1..8 is ignored";
    // Number(730) is read as HHMM, so it stores 7 × 60 + 30 = 450 in channel 2 of alarm 5.
    EXPECT_EQ(view.Edit(model(), 2, kWeeklyOnTime, CellInput::Number(730)).status,
              EditStatus::Stored);
    EXPECT_EQ(channel(5, 2).OnTime, 7 * 60 + 30);
}

} // namespace
