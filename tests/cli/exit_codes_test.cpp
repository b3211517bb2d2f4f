// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/new_project_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

// One exit code for one kind of outcome, in every command: 0 done, 1 refused (with the
// message), 2 wrong usage.
namespace {

using ziru::test::ToolRun;

// Adds Write to the new-project fixture so that each test can put input files beside the project.
class ExitCodes : public ziru::test::NewProjectTest
{
protected:
    void Write(const std::string &name, const std::string &text)
    {
        // Binary mode writes the text byte for byte, so the line and column numbers in the
        // expected messages hold.
        std::ofstream(path(name), std::ios::binary) << text;
    }
};

TEST_F(ExitCodes, RefusalsExitOneAndUsageErrorsTwo)
{
    Write("broken.json", "{\"format\": \"ziru-ladder-project\",\n  \"commPort\": 1,,\n}\n");
    // A counter preset of 50 below its minSet of 100 breaks the table's rule. Import refuses it
    // unless --unchecked is given.
    Write("rules.json", "{\"format\": \"ziru-ladder-project\", \"counters\": [{\"number\": 2, "
                        "\"preset\": 50, \"minSet\": 100}]}");
    Write("bad.sim", "wait 30 s\n");
    struct Case
    {
        const char *name;
        std::string arguments;
        int exitCode;
        const char *says;
    };
    // Numbers that parse but do not fit the cell exit 1, such as 65536 or the six-digit 100000.
    // "ten" does not parse at all and exits 2.
    const Case cases[] = {
        {"a value out of the cell's range", "set " + file() + " Cnt1/Preset=65536", 1,
         "Valid range"},
        {"a value with a digit too many", "set " + file() + " Cnt1/Preset=100000", 1,
         "takes a number of the form 99999"},
        {"a value that is not a number", "set " + file() + " Cnt1/Preset=ten", 2,
         "takes a number of the form"},
        {"an unknown row", "set " + file() + " Lamp1/Preset=1", 2, "not a row"},
        {"a language the project cannot have", "set " + file() + " Language=Klingon", 1,
         "Language takes"},
        {"readings the relay cannot take",
         "convert-4-20ma --shunt 599.9 --at-4ma 0 --at-20ma 1999", 1, "Limit violation"},
        {"a shunt the window cannot set", "convert-4-20ma --shunt 700", 2, "400.0..599.9"},
        {"a table name misspelt", "show " + file() + " timer", 2, "did you mean timers?"},
        {"an option the table does not use", "show " + file() + " timers --conditions", 2,
         "--conditions is only for the comparator tables"},
        {"a screen number for a table", "show " + file() + " timers --number 3", 2,
         "--number is only for `screen`"},
        {"a document name misspelt", "print " + file() + " -o x.pdf --docs ladr", 2,
         "did you mean ladder?"},
        {"one ladder line", "lines " + file() + " 5", 0, "\"format\""},
        {"no ladder line 0", "lines " + file() + " 0", 2, "A-B"},
        {"JSON that breaks off", "import " + file("broken.json") + " -o " + file("x.ldr"), 1,
         "at line 2, column 17"},
        {"JSON that breaks a table's rule",
         "import " + file("rules.json") + " -o " + file("x.ldr"), 1,
         "Cnt2/Preset = 50 breaks a rule of the table"},
        {"a rule break taken as it is",
         "import --unchecked " + file("rules.json") + " -o " + file("x.ldr"), 0, ""},
        {"a script line that cannot be read",
         "simulate " + file() + " --script " + file("bad.sim"), 2, "the script was not run"},
        {"both spellings of the image files",
         "image " + file() + " --program-image " + file("p.bin") + " --param " + file("q.bin"), 0,
         ""},
    };
    for (const Case &c : cases) {
        const ToolRun run = ziru(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << "\n" << run.output;
        // An empty expected text is found at position 0, so those rows check only the exit code.
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.name << "\n" << run.output;
    }
}

TEST_F(ExitCodes, EveryHelpEndsWithExitCodesAndExamples)
{
    for (const char *command :
         {"new", "info", "export", "import", "show", "set", "lines", "graph", "check",
          "convert-4-20ma", "print", "simulate", "image", "download", "erase", "device-info",
          "reset", "calibrate"}) {
        const ToolRun help = ziru(std::string(command) + " --help");
        EXPECT_EQ(help.exitCode, 0) << command;
        // rfind finds the last occurrence, so the exit-status text must come at the end of the
        // help, ahead of the final examples.
        const std::size_t codes = help.output.rfind("Exit status: 0 ");
        const std::size_t examples = help.output.rfind("Examples:\n  ziru ");
        EXPECT_NE(codes, std::string::npos) << command << "\n" << help.output;
        EXPECT_NE(examples, std::string::npos) << command << "\n" << help.output;
        EXPECT_LT(codes, examples) << command;
    }
}

#ifdef ZIRU_LADDER_PATH
// The editor's screenshot mode never waits on a dialog: a file it cannot open is its message
// on stderr and exit 1; wrong usage is exit 2.
TEST_F(ExitCodes, TheEditorsScreenshotModeExitsInsteadOfWaiting)
{
    Write("corrupt.ldr", "not a project");
    struct Case
    {
        const char *name;
        std::string arguments;
        int exitCode;
        const char *says;
    };
    const Case cases[] = {
        {"a missing file", "--screenshot " + file("x.png") + " " + file("none.ldr"), 1,
         "none.ldr"},
        {"a corrupt file", "--screenshot " + file("x.png") + " " + file("corrupt.ldr"), 1, ""},
        {"an unknown option", "--screenshots " + file("x.png"), 2, "--help"},
        {"a malformed size", "--screenshot " + file("x.png") + " --size 1x1", 2, "--size"},
        {"the file it can open", "--screenshot " + file("x.png") + " " + file(), 0, ""},
    };
    for (const Case &c : cases) {
        // The literal prefix joins the editor's path at compile time. env sets the offscreen Qt
        // platform so the editor runs without a display.
        const ToolRun run =
            ziru::test::RunTool("env QT_QPA_PLATFORM=offscreen " ZIRU_LADDER_PATH, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.name << "\n" << run.output;
    }
}
#endif

} // namespace
