// SPDX-License-Identifier: GPL-3.0-or-later
// Screens and menus designed through `ziru set` reach the device image and the simulated
// LCD exactly, and `ziru show` prints them as the relay shows them.
#include "model/operands.h"
#include "model/project_file.h"
#include "support/file_bytes.h"
#include "support/ladder_lines.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ziru {
namespace {

using test::RunTool;

// Every test starts from a project with one line, DIn1 driving Scr1, saved in file version 23 to a
// temporary directory; the CLI commands then read and change that file.
class DesignerCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto project = MakeProject();
        project->model.Language = 0; // English
        test::AddLine(project->model, 1, {test::Cell(kDIn, 1)}, test::Cell(kScr, 1));
        ScriptedPrompt prompt;
        ASSERT_TRUE(SaveFile(*project, file, kFileVersion23, prompt));
    }
    // Runs the built CLI binary at ZIRU_CLI_PATH with an argument string; paths are quoted inside
    // it with single quotes.
    test::ToolRun Ziru(const std::string &arguments) { return RunTool(ZIRU_CLI_PATH, arguments); }
    // Writes the program and parameter images next to the project and returns the program image's
    // bytes; a failed run is reported but the test goes on with whatever was read.
    std::vector<std::uint8_t> Program()
    {
        const std::string program = (dir.path() / "p.bin").string();
        const std::string param = (dir.path() / "q.bin").string();
        const test::ToolRun run =
            Ziru("image '" + file + "' --program '" + program + "' --param '" + param + "'");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return test::ReadFileBytes(program);
    }
    static std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t> &bytes,
                                           std::size_t offset, std::size_t count)
    {
        // Returns an empty vector when the range runs past the image, so a short image fails the
        // comparison instead of being read out of range.
        return offset + count <= bytes.size()
                   ? std::vector<std::uint8_t>(bytes.begin() + long(offset),
                                               bytes.begin() + long(offset + count))
                   : std::vector<std::uint8_t>();
    }

    // Must stay declared before `file`, because file's initializer calls dir.path() and members
    // are initialized in declaration order.
    test::TempDir dir{"ziru_designer_cli"};
    const std::string file = (dir.path() / "panel.ldr").string();
};

TEST_F(DesignerCommands, ADesignedScreenReachesTheImageAndTheSimulatedLcd)
{
    // All assignments are passed in one call; Cnt3's preset of 42 becomes the value the screen
    // shows, and Row 2, Col. 15 asks for a place the value does not fit.
    const test::ToolRun set =
        Ziru("set '" + file +
             "' 'Scr1.1/Line 1=Sıcaklık 1\"C' 'Scr1.1/Line 2=Ürün' 'Scr1.1/Parameter=Cnt; Preset' "
             "'Scr1.1/Param.No=3' 'Scr1.1/Row=2' 'Scr1.1/Col.=15' 'Scr1/Loops=2' "
             "'Welcome/Flashing ON time=0.8' 'Cnt3/Preset=42'");
    ASSERT_EQ(set.exitCode, 0) << set.output;
    // The column moved left so that the value fits: a note says so; the degree sign typed as
    // a double quote is what the line was asked to show.
    EXPECT_NE(set.output.find("Note: Scr1.1/Col. was stored as '12'."), std::string::npos)
        << set.output;
    EXPECT_EQ(set.output.find("Scr1.1/Line 1"), std::string::npos) << set.output;

    // Each LCD line is 16 bytes, padded with spaces after the text.
    const std::vector<std::uint8_t> program = Program();
    const std::vector<std::uint8_t> line1 = {'S', 0x06, 'c',  'a', 'k', 'l', 0x06, 'k',
                                             ' ', '1',  0xDF, 'C', ' ', ' ', ' ',  ' '};
    const std::vector<std::uint8_t> line2 = {0x07, 'r', 0x07, 'n', ' ', ' ', ' ', ' ',
                                             ' ',  ' ', ' ',  ' ', ' ', ' ', ' ', ' '};
    EXPECT_EQ(Slice(program, 4253, 16), line1);
    EXPECT_EQ(Slice(program, 4253 + 16, 16), line2);
    // Backlight ON, type 7, counter 3 - 1, pos(2, 12) after the column correction, format 7.
    EXPECT_EQ(Slice(program, 8349, 5), (std::vector<std::uint8_t>{1, 7, 2, 27, 7}));
    EXPECT_EQ(Slice(program, 4089, 1), (std::vector<std::uint8_t>{2}));
    EXPECT_EQ(Slice(program, 4121, 1), (std::vector<std::uint8_t>{8}));

    const std::string script = (dir.path() / "lcd.sim").string();
    // Switches DIn1 on, waits, then expects screen 1 with the preset 42 at the right end of row 2;
    // the capital Ü is expected to appear as a small ü.
    std::ofstream(script) << "set DIn1 on\nwait 4\nexpect screen 1\n"
                             "expect lcd \"Sıcaklık 1°C    \" \"ürün          42\"\n";
    const test::ToolRun simulate = Ziru("simulate '" + file + "' --script '" + script + "'");
    EXPECT_EQ(simulate.exitCode, 0) << simulate.output;

    const test::ToolRun show = Ziru("show '" + file + "' screen --number 1");
    ASSERT_EQ(show.exitCode, 0) << show.output;
    // The show command draws the value's cells as # signs inside a frame, instead of a value.
    EXPECT_NE(show.output.find("1 |Sıcaklık 1°C    |\n  |ürün       #####|"), std::string::npos)
        << show.output;
    // The show output lists each changed character with its row and column.
    EXPECT_NE(show.output.find("  Ü as ü (row 2, column 1)\n"), std::string::npos) << show.output;
    EXPECT_NE(show.output.find("Total Duration: 00:06 min:sec"), std::string::npos) << show.output;
}

TEST_F(DesignerCommands, MenusTakeLineCommandsAndPasswordsAsTheWindowDoes)
{
    // Assignments apply in order: the mark is erased, item 1 gets its parameter, then the move is
    // applied.
    test::ToolRun set =
        Ziru("set '" + file +
             "' 'Menu2.3/Seq.No=Erase Last Line Mark' 'Menu2.1/Parameter=AnIn Offset' "
             "'Menu2.1/Param.No=AnIn2 Offset' 'Menu2.3/Seq.No=Move Line 1' "
             "'Menu3/Password=1a2f'");
    ASSERT_EQ(set.exitCode, 0) << set.output;
    std::vector<std::uint8_t> program = Program();
    EXPECT_EQ(Slice(program, 9487, 3), (std::vector<std::uint8_t>{0, 3, 0}));
    // Level 2: the moved item first, then item 1 (AnIn Offset 2, format 8 + LCDFormat).
    EXPECT_EQ(Slice(program, 9231 + 4, 2), (std::vector<std::uint8_t>{10, 1}));
    EXPECT_EQ(Slice(program, 8989 + 12 + 2, 4), (std::vector<std::uint8_t>{15, 2, 10, 1}));

    // A refused value exits with 1 and names the reserved range.
    set = Ziru("set '" + file + "' 'Menu3/Password=B7D5'");
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_NE(set.output.find("B7D0...B7DF range is reserved"), std::string::npos) << set.output;
    set = Ziru("set '" + file + "' 'Menu2.32/Seq.No=Insert Line'");
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_NE(set.output.find("Insertion is not allowed at this line."), std::string::npos);
    // Without --yes the confirmation is answered No: exit code 0, and the image bytes checked
    // below stay as they were.
    set = Ziru("set '" + file + "' 'Menu2.1/Seq.No=Delete Line'");
    EXPECT_EQ(set.exitCode, 0) << "answered No: nothing changes\n" << set.output;
    EXPECT_NE(set.output.find("Line will be deleted. Do you want to continue?"),
              std::string::npos);
    EXPECT_EQ(Slice(Program(), 9487, 3), (std::vector<std::uint8_t>{0, 3, 0}));
    // With --yes the deletion goes ahead, and the middle byte drops from 3 to 2.
    set = Ziru("set --yes '" + file + "' 'Menu2.1/Seq.No=Delete Line'");
    EXPECT_EQ(set.exitCode, 0) << set.output;
    EXPECT_EQ(Slice(Program(), 9487, 3), (std::vector<std::uint8_t>{0, 2, 0}));

    const test::ToolRun show = Ziru("show '" + file + "' menus");
    ASSERT_EQ(show.exitCode, 0) << show.output;
    // The password typed as 1a2f is shown in upper case.
    EXPECT_NE(show.output.find("== Level-3\nPassword Active\tLine 1\tLine 2\tPassword\tRow\tCol.\n"
                               "Yes\tŞifre / Password\tL3:\t1A2F\t2\t7\n"),
              std::string::npos)
        << show.output;
    EXPECT_NE(show.output.find("3 - End\t"), std::string::npos);
}

TEST_F(DesignerCommands, RefusalsAndUsageErrors)
{
    // Exit code 1 goes with values the tool refuses, mostly with a valid range or a note that the
    // window ignores the field; exit code 2 goes with assignments it cannot parse as a field or
    // value.
    const struct
    {
        const char *assignment;
        int exitCode;
        const char *says;
    } cases[] = {
        {"Scr4.1/Duration=241", 1, "Valid range: 1...240 seconds."},
        {"Scr4/Loops=0", 1, "Valid range: 1 ... 250."},
        {"Welcome/Flashing OFF time=2.5", 1, "Valid range: 0.2 .. 2.0 seconds."},
        {"Scr0.1/Parameter=Tmr; tA", 1, "the window ignores it"},
        {"Scr4.3/Active=Yes", 1, "the window ignores it"},
        {"Scr4.1/Parameter=Nothing", 2, "takes '------'"},
        {"Scr33.1/Line 1=x", 2, "not a screen"},
        {"Menu1.1/Param.No=49", 2, "takes '1'"},
        {"Menu1.1/Seq.No=Move Line 40", 2, "row N of 1..32"},
        {"Menu3/Password Active=No", 1, "the window ignores it"},
    };
    for (const auto &c : cases) {
        const test::ToolRun run = Ziru("set '" + file + "' '" + c.assignment + "'");
        EXPECT_EQ(run.exitCode, c.exitCode) << c.assignment << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.assignment << "\n"
                                                              << run.output;
    }
}

} // namespace
} // namespace ziru
