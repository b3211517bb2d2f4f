// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/new_project_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

// `ziru show` and `ziru set` on the comparator tables: the condition lines, the marked
// rows and the rows of the presets.
namespace {

using ziru::test::ToolRun;

// Each test works on the project that file() names and runs the tool through ziru(), checking the
// exit code and the output of each ToolRun.
class ComparatorCommands : public ziru::test::NewProjectTest
{
protected:
    // The table argument is pasted in as it stands, so options such as --conditions or --lang can
    // ride along after the table's name.
    ToolRun show(const std::string &table) { return ziru("show " + file() + " " + table); }

    // The line of the output that starts with `start` and the line after it.
    static std::pair<std::string, std::string> Lines(const std::string &output,
                                                     const std::string &start)
    {
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) {
            // rfind with position 0 is a prefix test, so "CntCmp1\t" matches only its own row and
            // not CntCmp10.
            if (line.rfind(start, 0) == 0) {
                std::string next;
                // If the matching line is the last one, getline fails and next stays empty.
                std::getline(in, next);
                return {line, next};
            }
        }
        // With no matching line, both strings are empty, so a later comparison fails instead of
        // reading past the output.
        return {};
    }
};

TEST_F(ComparatorCommands, CounterComparatorRowsAndTheirConditions)
{
    // Without --conditions, the table prints only its header and rows.
    const ToolRun plain = show("counter-comparators --lang en");
    ASSERT_EQ(plain.exitCode, 0) << plain.output;
    EXPECT_EQ(plain.output.substr(0, plain.output.find('\n')),
              "No\tParameter A\tParam.A No\tOffset\tOperator\tParameter B\tParam.B No\t"
              "Ladder Comment (LC)\tLC\tComment");
    // The line after the CntCmp1 row already starts with CntCmp2, so no condition line sits
    // between rows.
    EXPECT_EQ(Lines(plain.output, "CntCmp1\t").second.rfind("CntCmp2\t", 0), 0u)
        << "no condition lines without --conditions";

    // Names with spaces are either quoted or have the space escaped, because the arguments pass
    // through a shell. One call edits comparator row 5 and preset row 5 together.
    const ToolRun set = ziru("set " + file() +
                             " CntCmp5/Parameter\\ A=CntPrst 'CntCmp5/Param.A No=3'"
                             " CntCmp5/Offset=-20 'CntCmp5/Operator=<>, !='"
                             " 'CntCmp5/Parameter B=CntCmpPrst' 'CntCmp5/Param.B No=7'"
                             " CntCmpPrst5/Max.SET=5 'CntCmpPrst5/Comment=Kasa'");
    ASSERT_EQ(set.exitCode, 0) << set.output;
    // The Max.SET below the preset's value is only a warning: the set still exits 0.
    EXPECT_NE(set.output.find("Max.SET value, you have entered, is LESS than Preset Value."),
              std::string::npos)
        << set.output;

    const ToolRun shown = show("counter-comparators --conditions --lang en");
    ASSERT_EQ(shown.exitCode, 0) << shown.output;
    const auto [row, condition] = Lines(shown.output, "CntCmp5\t");
    // The fields follow the header: the LC column is empty, the next column reads No, and the
    // comment is empty.
    EXPECT_EQ(row, "CntCmp5\tCntPrst\t3\t-20\t<>, !=\tCntCmpPrst\t7\t\tNo\t");
    // The operator "<>, !=" is written as "!=", and the offset -20 joins parameter A as "CntPrst3
    // - 20".
    EXPECT_EQ(condition, "  CntCmp5 = ON, if;   (CntPrst3 - 20) != (CntCmpPrst7)");
    // CntCmp1 was not edited, so this is the condition line of the new project's row.
    EXPECT_EQ(Lines(shown.output, "CntCmp1\t").second, "  CntCmp1 = ON, if;   (Cnt1) > (Cnt1)");
    // In Turkish only the word "if" changes; the expression is the same.
    EXPECT_EQ(Lines(show("counter-comparators --conditions --lang tr").output, "CntCmp5\t").second,
              "  CntCmp5 = ON, Eğer;   (CntPrst3 - 20) != (CntCmpPrst7)");
    EXPECT_EQ(Lines(show("counter-comparator-presets --lang en").output, "CntCmpPrst5\t").first,
              "CntCmpPrst5\t5\t0\t5\tKasa");
}

TEST_F(ComparatorCommands, AnalogRowsConditionsAndTheInconsistentMark)
{
    const ToolRun edits =
        ziru("set " + file() +
             " 'An10VIn2/0V Reading Value=1000' 'An10VIn2/10V Reading Value=-999'"
             " An10VIn2/Samples=16 'An10VIn2/LCD Format=# . #'"
             " 'AnCmp3/Parameter A=AnIn' 'AnCmp3/Param.A No=2' 'AnCmp3/Operator=(+) Hys'"
             " 'AnCmp3/Parameter B=AnCmpPrst' 'AnCmp3/Param.B No=3' 'AnCmp3/AnCmpHys No=3'"
             " 'AnCmp3/FtON(sec)=2.5' AnCmpPrst3/Min.SET=-999 AnCmpPrst3/Preset=-500"
             " AnCmpHys3/Min.SET=20 'AnCmpHys3/LCD Format=# . #'");
    ASSERT_EQ(edits.exitCode, 0) << edits.output;
    // Hysteresis Min.SET=20 is above the hysteresis value, so the value is raised to 20 and the
    // set still succeeds.
    EXPECT_NE(edits.output.find("Min.SET value, you have entered, is GREATER than Hysteresis "
                                "Value. Hysteresis value will be set to Min.SET value."),
              std::string::npos)
        << edits.output;

    EXPECT_EQ(Lines(show("analog-inputs --lang en").output, "An10VIn2\t").first,
              "An10VIn2\t1000\t-999\t16\t# . #\t");
    const ToolRun shown = show("analog-comparators --conditions --lang en");
    ASSERT_EQ(shown.exitCode, 0) << shown.output;
    const auto [row, on] = Lines(shown.output, "AnCmp3\t");
    // FtON 2.5 is printed as 02.5. The trailing "*" marks the row because the preset's LCD format
    // is "#" while the input and the hysteresis use "# . #".
    EXPECT_EQ(row, "AnCmp3\tAnIn\t2\t(+) Hys\tAnCmpPrst\t3\tAnCmpHys3\t02.5\t00.0\t\tNo\t\t*");
    // A "(+) Hys" operator gives two condition lines: ON at or above preset plus hysteresis, and
    // OFF at or below the preset.
    EXPECT_EQ(on, "  AnCmp3 = ON, if;     (AnIn2) >= (AnCmpPrst3  +  AnCmpHys3)");
    // The OFF line is found as the line that follows the ON line.
    EXPECT_EQ(Lines(shown.output, "  AnCmp3 = ON").second,
              "  AnCmp3 = OFF, if;   (AnIn2) <= (AnCmpPrst3)");
    EXPECT_NE(shown.output.find("\n* The lines highlighted with red color, at Analog Comparator "
                                "Table, have inconsistency in LCD format."),
              std::string::npos);
    // AnCmp4 was not edited; its mark column is empty, so the row ends with the tab.
    EXPECT_EQ(Lines(shown.output, "AnCmp4\t").first.back(), '\t') << "consistent rows unmarked";
    // The preset row reads back -500 with Min.SET -999, and its format is the "#" that causes the
    // mark.
    EXPECT_EQ(Lines(show("analog-comparator-presets --lang en").output, "AnCmpPrst3\t").first,
              "AnCmpPrst3\t-500\t-999\t1000\t#\t");
    EXPECT_EQ(Lines(show("analog-comparator-hysteresis --lang tr").output, "No\t").first,
              "No\tHisteresiz\tMin.SET\tMaks.SET\tLCD Formatı\tNotlar");

    // The preset's format made equal clears the mark and the message.
    ASSERT_EQ(ziru("set " + file() + " 'AnCmpPrst3/LCD Format=# . #'").exitCode, 0);
    // There is no --conditions and no --lang here, so the test only checks that no '*' remains
    // anywhere.
    const ToolRun clean = show("analog-comparators");
    EXPECT_EQ(clean.output.find('*'), std::string::npos) << clean.output;
}

TEST_F(ComparatorCommands, RefusalsUseTheWindowsMessages)
{
    struct Case
    {
        const char *name;
        const char *edit;
        int exitCode;
        const char *message;
    };
    // Exit 1 covers refused values, which print their message. Exit 2 covers text the option
    // cannot take: a number outside the list, a non-number or PTC3. Only part of each message is
    // checked.
    const Case cases[] = {
        {"five-digit offset", "CntCmp5/Offset=12345", 1, "Valid range: -9999...9999."},
        {"six places", "CntCmp5/Offset=-12345", 1, "Valid range: -9999...9999."},
        {"number outside the list", "'CntCmp5/Param.A No=33'", 2, "'32'"},
        {"preset Min.SET above Max.SET", "CntCmpPrst5/Min.SET=65536", 1,
         "Valid range: 0 ... Max.SET."},
        {"reading below -999", "'An10VIn1/0V Reading Value=-1000'", 1,
         "Valid range: -999...1000."},
        {"no number", "'An10VIn1/0V Reading Value=-1x'", 2, "9999 or -999"},
        {"reading above 1000", "'An10VIn1/10V Reading Value=1001'", 1,
         "Valid range: -999...1000. Enter a new value..."},
        {"filter time 25.1", "'AnCmp1/FtOFF(sec)=25.1'", 1,
         "Valid filter time interval is: 0.0 - 25.0 seconds."},
        {"hysteresis Min.SET 0", "AnCmpHys1/Min.SET=0", 1, "Valid range: 1 ... Max.SET."},
        {"hysteresis number of a plain operator", "'AnCmp1/AnCmpHys No=2'", 1, "does not apply"},
        {"PTC3", "'AnCmp1/Param.B No=3'", 2, "takes '1', '2'"},
    };
    for (const Case &c : cases) {
        // --lang en comes before the edit, so the messages are the English ones.
        const ToolRun run = ziru("set " + file() + " --lang en " + c.edit);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << ": " << run.output;
    }
}

} // namespace
