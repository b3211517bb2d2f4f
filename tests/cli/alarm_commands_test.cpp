// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/new_project_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

// `ziru show` and `ziru set` on the clock alarms, and the charts `ziru show` prints.
namespace {

using ziru::test::ToolRun;

// Each test starts from a new project file that the fixture provides, and runs the tool on it
// through set and show.
class AlarmCommands : public ziru::test::NewProjectTest
{
protected:
    // The assignments go on the command line as written, so names with spaces must be quoted as a
    // shell would quote them.
    ToolRun set(const std::string &assignments)
    {
        return ziru("set " + file() + " " + assignments);
    }
    ToolRun show(const std::string &what) { return ziru("show " + file() + " " + what); }

    // Splits on newlines; a final newline does not add an empty entry, so the sizes below count
    // only the printed rows.
    static std::vector<std::string> Lines(const std::string &text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(AlarmCommands, ShowPrintsEachAlarmsRowsUnderItsLine)
{
    // A name like RTCWA3.2 is a row of alarm 3; RTCWA3 on its own is the comment line of that
    // alarm.
    ASSERT_EQ(set("RTCWA3.2/ON=Yes RTCWA3.2/OFF=Yes RTCWA3.2/'ON Time=08:00' "
                  "'RTCWA3.2/OFF Time=17:00' RTCWA3.2/Mon=Yes 'RTCWA3/Ladder Comment=Pump' "
                  "RTCYA3/'ON Month=January' RTCYA3/LC=Yes")
                  .exitCode,
              0);
    const ToolRun weekly = show("weekly-alarms");
    ASSERT_EQ(weekly.exitCode, 0) << weekly.output;
    const auto lines = Lines(weekly.output);
    // One header line, then 8 alarms of 5 lines each: the comment line plus four rows, .1 to .4.
    ASSERT_EQ(lines.size(), 1u + 8 * 5);
    EXPECT_EQ(lines[0], "Channel No\tLCD Prog.\tON\tON Time\tOFF\tOFF Time\tMon\tTue\tWed\tThr\t"
                        "Fri\tSat\tSun\tComment");
    EXPECT_EQ(lines[1], "RTCWA1 Ladder Comment\t\tNo");
    // Alarm n's comment line is at 1 + 5 × (n − 1), so alarm 3 is at 11 and its row .2 is at 13.
    EXPECT_EQ(lines[11], "RTCWA3 Ladder Comment\tPump\tYes");
    EXPECT_EQ(lines[13], "RTCWA3.2\tNo\tYes\t08:00\tYes\t17:00\tYes\tNo\tNo\tNo\tNo\tNo\tNo\t");

    const ToolRun yearly = show("yearly-alarms --lang tr");
    ASSERT_EQ(yearly.exitCode, 0) << yearly.output;
    const auto y = Lines(yearly.output);
    // Each yearly alarm has a comment line and a single row, so alarm 3's lines are at 5 and 6.
    ASSERT_EQ(y.size(), 1u + 8 * 2);
    EXPECT_EQ(y[5], "RTCYA3 Çizim Açıklaması\t\tVar") << "LC set directly, as the radio buttons";
    EXPECT_EQ(y[6], "RTCYA3\tYok\t------\tOcak\t------\t------\t------\t------\t");
}

TEST_F(AlarmCommands, SetRefusesWhatTheWindowsRefuse)
{
    // Exit code 1 goes with values the tool refuses, and 2 with a column or row that cannot be
    // addressed.
    const struct
    {
        const char *assignment;
        int exitCode;
        const char *says;
    } cases[] = {
        {"RTCWA1.1/ON=Yes 'RTCWA1.1/ON Time=24:00'", 1, "Wrong time value..."},
        {"RTCWA1.1/ON=Yes 'RTCWA1.1/ON Time=12:60'", 1, "Wrong time value..."},
        {"'RTCWA1.1/OFF Time=10:00'", 1, "does not apply"},
        {"RTCWA1.1/Sat=Yes", 1, "does not apply"},
        {"'RTCYA1/OFF Year=2100'", 2, "takes"},
        {"'RTCWA9.1/ON=Yes'", 2, "is not a row"},
        {"'RTCWA1.5/ON=Yes'", 2, "is not a row"},
        {"'RTCYA1/Preset=5'", 2, "is not a column"},
    };
    for (const auto &c : cases) {
        const ToolRun run = set(c.assignment);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.assignment << '\n' << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.assignment << '\n'
                                                              << run.output;
    }
    // 23:59 is the last accepted time, next to 24:00 and 12:60, which are refused.
    EXPECT_EQ(set("RTCWA1.1/ON=Yes 'RTCWA1.1/ON Time=23:59'").exitCode, 0);
    EXPECT_NE(show("weekly-alarms").output.find("RTCWA1.1\tNo\tYes\t23:59\t"), std::string::npos);
}

TEST_F(AlarmCommands, ChartsArePrintedFromTheAlarms)
{
    ASSERT_EQ(set("RTCWA2.1/ON=Yes RTCWA2.1/OFF=Yes 'RTCWA2.1/ON Time=08:00' "
                  "'RTCWA2.1/OFF Time=17:00' RTCWA2.1/Mon=Yes RTCWA2.1/Tue=Yes RTCWA2.1/Wed=Yes "
                  "RTCWA2.1/Thr=Yes RTCWA2.1/Fri=Yes "
                  "'RTCYA5/ON Day=1' 'RTCYA5/ON Month=January' 'RTCYA5/OFF Day=31' "
                  "'RTCYA5/OFF Month=January'")
                  .exitCode,
              0);
    const ToolRun week = show("weekly-chart --alarm 2");
    EXPECT_EQ(week.exitCode, 0) << week.output;
    // ON at 08:00 and OFF at 17:00 print as 08:00-16:59, so the chart ends one minute before the
    // OFF time.
    EXPECT_EQ(week.output, "Monday 08:00-16:59\nTuesday 08:00-16:59\nWednesday 08:00-16:59\n"
                           "Thursday 08:00-16:59\nFriday 08:00-16:59\nSaturday -\nSunday -\n");
    const ToolRun years = show("yearly-chart --alarm 5 --from 2089");
    EXPECT_EQ(years.exitCode, 0) << years.output;
    const auto lines = Lines(years.output);
    // Starting from 2089, the chart prints 11 years, 2089 to 2099.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines.front(), "2089 1 January-31 January");
    EXPECT_EQ(lines.back(), "2099 1 January-31 January");
    // With --from 2095 the chart still begins at 2089, and "-" marks an alarm with no settings.
    EXPECT_EQ(Lines(show("yearly-chart --alarm 1 --from 2095").output).front(), "2089 -");

    // Each of these must exit with 2: a chart without --alarm, an alarm number of 0 or 9, a year
    // of 2008, --from on the weekly chart, or --alarm with timers.
    for (const char *wrong : {"weekly-chart", "weekly-chart --alarm 9", "yearly-chart --alarm 0",
                              "yearly-chart --alarm 1 --from 2008",
                              "weekly-chart --alarm 1 --from 2010", "timers --alarm 1"}) {
        EXPECT_EQ(show(wrong).exitCode, 2) << wrong;
    }
    const ToolRun help = ziru("show --help");
    for (const char *name : {"weekly-alarms", "yearly-alarms", "weekly-chart", "yearly-chart"}) {
        EXPECT_NE(help.output.find(name), std::string::npos) << name;
    }
}

} // namespace
