// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_documents.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <regex>
#include <sstream>

// `ziru print` end to end: the PDF it writes, read back with poppler's pdfinfo and
// pdftotext.
namespace {

using ziru::test::RunTool;
using ziru::test::ToolRun;

// Before each test the fixture imports the shipped example JSON into motor.ldr in a temporary
// directory. Each test then runs `ziru print` and reads the PDF back with pdfinfo for metadata and
// pdftotext for page text. Every path goes through file(), so all the helpers quote it the same
// way.
class PrintCommand : public testing::Test
{
protected:
    void SetUp() override
    {
        const std::string json = std::string(ZIRU_EXAMPLES_DIR) + "/motor_start_stop.json";
        ASSERT_EQ(ziru("import \"" + json + "\" -o " + file("motor.ldr")).exitCode, 0);
    }

    std::string file(const std::string &name) const
    {
        // The path is wrapped in double quotes so a temporary directory name with spaces still
        // reaches the shell as one argument.
        return "\"" + (dir.path() / name).string() + "\"";
    }
    ToolRun ziru(const std::string &args, const std::string &env = "") const
    {
        // Running through `env` lets a test set variables for this one run only; with env empty,
        // `env` just runs the tool. ZIRU_CLI_PATH is joined by literal concatenation, so it must
        // be a string literal.
        return RunTool("env " + env + " \"" ZIRU_CLI_PATH "\"", args);
    }
    std::string info(const std::string &pdf) const { return RunTool("pdfinfo", file(pdf)).output; }
    // The text of pages first..last, laid out as printed.
    std::string text(const std::string &pdf, int first, int last) const
    {
        // -f and -l pick 1-based pages, -layout keeps the columns so line numbers stay at the
        // start of their text lines, and "-" sends the text to stdout.
        return RunTool("pdftotext", "-layout -f " + std::to_string(first) + " -l " +
                                        std::to_string(last) + " " + file(pdf) + " -")
            .output;
    }
    static bool Has(const std::string &text, const std::string &part)
    {
        return text.find(part) != std::string::npos;
    }
    // The line numbers of a ladder page: the numbers that start a text line.
    static std::vector<int> LineNumbers(const std::string &page)
    {
        std::vector<int> numbers;
        // This matches one to three digits at the start of a line, after optional spaces, followed
        // by whitespace or the end. "1. Page" is not counted because a '.' follows the digit, and
        // numbers in later columns are not counted because the match is anchored.
        static const std::regex number(R"(^ *(\d{1,3})(\s|$))");
        std::istringstream lines(page);
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (std::regex_search(line, m, number)) {
                // m[1] holds only digits, so stoi cannot throw here.
                numbers.push_back(std::stoi(m[1]));
            }
        }
        return numbers;
    }

    ziru::test::TempDir dir{"ziru_print_command"};
};

TEST_F(PrintCommand, TheWholeLadderOnElevenA4Pages)
{
    const ToolRun run =
        ziru("print " + file("motor.ldr") + " -o " + file("all.pdf") + " --lines 1-256");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, ""); // nothing on the terminal, not even Qt's notes
    const std::string pdf = info("all.pdf");
    EXPECT_TRUE(Has(pdf, "Pages:           11")) << pdf;
    EXPECT_TRUE(Has(pdf, "595 x 842 pts (A4)")) << pdf;
    // The metadata title and the page header below differ in what follows "ZIRU", and each is
    // matched exactly as written.
    EXPECT_TRUE(Has(pdf, "Title:           ZIRU  Ladder Editor V2.3 Rev.B - motor.ldr")) << pdf;

    const std::string first = text("all.pdf", 1, 1);
    for (const char *expected :
         {"ZIRU® Ladder Editor V2.3 Rev.B - motor.ldr", "Ladder Diagram", "Comment", "1. Page",
          "DIn1", "DIn2", "DQ1", "START button", "STOP button", "Motor contactor",
          "DQ1 holds itself past START"}) {
        EXPECT_TRUE(Has(first, expected)) << expected << "\n" << first;
    }
    std::vector<int> expected(24);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(LineNumbers(first), expected) << first;

    const std::string last = text("all.pdf", 11, 11);
    EXPECT_TRUE(Has(last, "11. Page"));
    // The vector is reused: after resizing to 16, iota from 241 fills it with 241 to 256.
    expected.resize(16);
    std::iota(expected.begin(), expected.end(), 241);
    EXPECT_EQ(LineNumbers(last), expected) << last;
    EXPECT_TRUE(Has(text("all.pdf", 2, 2), "2. Page"));
}

TEST_F(PrintCommand, WithoutLinesTheLadderEndsAtItsLastUsedLine)
{
    std::ofstream(dir.path() / "gap.json") << R"({
      "format": "ziru-ladder-project", "formatVersion": 1, "language": "english",
      "ladder": [{"line": 1, "contacts": ["DIn1", "wire", "wire", "wire", "wire"],
                  "links": ["LR", "LR", "LR", "LR", "LR"], "coil": "DQ1"},
                 {"line": 30, "comment": "The last word"}]})";
    ASSERT_EQ(ziru("import " + file("gap.json") + " -o " + file("gap.ldr")).exitCode, 0);
    ASSERT_EQ(ziru("print " + file("gap.ldr") + " -o " + file("gap.pdf")).exitCode, 0);
    EXPECT_TRUE(Has(info("gap.pdf"), "Pages:           2")) << info("gap.pdf");
    const std::vector<int> last = LineNumbers(text("gap.pdf", 2, 2));
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), 30) << "a comment alone makes a line used";

    std::ofstream(dir.path() / "empty.json")
        << R"({"format": "ziru-ladder-project", "formatVersion": 1, "language": "english"})";
    ASSERT_EQ(ziru("import " + file("empty.json") + " -o " + file("empty.ldr")).exitCode, 0);
    ASSERT_EQ(ziru("print " + file("empty.ldr") + " -o " + file("empty.pdf")).exitCode, 0);
    EXPECT_EQ(LineNumbers(text("empty.pdf", 1, 1)), (std::vector<int>{1})) << "an empty ladder";
}

TEST_F(PrintCommand, LinesPaperAndLanguage)
{
    const ToolRun run = ziru("print " + file("motor.ldr") + " -o " + file("tr.pdf") +
                             " --lines 2-50 --page Letter --lang tr --docs ladder");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string pdf = info("tr.pdf");
    EXPECT_TRUE(Has(pdf, "Pages:           3")) << pdf;
    EXPECT_TRUE(Has(pdf, "612 x 792 pts (letter)")) << pdf;
    const std::string first = text("tr.pdf", 1, 1);
    EXPECT_TRUE(Has(first, "\"Ladder\" Diyagram"));
    EXPECT_TRUE(Has(first, "Notlar"));
    EXPECT_TRUE(Has(first, "1. Sayfa"));
    EXPECT_EQ(LineNumbers(first).front(), 2);
    EXPECT_EQ(LineNumbers(first).back(), 25);
    EXPECT_EQ(LineNumbers(text("tr.pdf", 3, 3)), (std::vector<int>{50}));
}

TEST_F(PrintCommand, LadderCommentsPrintOnlyWhileLCIsOne)
{
    std::ofstream(dir.path() / "lc.json") << R"({
      "format": "ziru-ladder-project", "formatVersion": 1, "language": "english",
      "ladder": [{"line": 1, "contacts": ["DIn1", "DIn2", "wire", "wire", "wire"],
                  "links": ["LR", "LR", "LR", "LR", "LR"], "coil": "DQ1"}],
      "discreteInputs": [
        {"number": 1, "lc": 0, "ladderComment": "Hidden note"},
        {"number": 2, "lc": 1, "ladderComment": "Shown note"}]})";
    ASSERT_EQ(ziru("import " + file("lc.json") + " -o " + file("lc.ldr")).exitCode, 0);
    ASSERT_EQ(ziru("print " + file("lc.ldr") + " -o " + file("lc.pdf") + " --lines 1-1").exitCode,
              0);
    const std::string page = text("lc.pdf", 1, 1);
    EXPECT_TRUE(Has(page, "Shown note")) << page;
    EXPECT_FALSE(Has(page, "Hidden note")) << page;
}

TEST_F(PrintCommand, SourceDateEpochFixesTheDateAndTheBytes)
{
    const std::string env = "SOURCE_DATE_EPOCH=1767225600"; // 2026-01-01 00:00 UTC
    ASSERT_EQ(ziru("print " + file("motor.ldr") + " -o " + file("a.pdf"), env).exitCode, 0);
    ASSERT_EQ(ziru("print " + file("motor.ldr") + " -o " + file("b.pdf"), env).exitCode, 0);
    // With the same epoch, two runs must produce identical bytes, not just the same date.
    EXPECT_EQ(ziru::test::ReadFileBytes(dir.path() / "a.pdf"),
              ziru::test::ReadFileBytes(dir.path() / "b.pdf"));
    EXPECT_TRUE(Has(text("a.pdf", 1, 1), "01-01-2026"));
    EXPECT_TRUE(Has(info("a.pdf"), "Jan  1 00:00:00 2026 UTC"));

    // A value that is not a number is an error with exit code 1, and the message names the
    // variable.
    const ToolRun bad =
        ziru("print " + file("motor.ldr") + " -o " + file("c.pdf"), "SOURCE_DATE_EPOCH=yesterday");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(Has(bad.output, "SOURCE_DATE_EPOCH")) << bad.output;
}

// A value set through `ziru set` reaches each table's printout: title, headers and cell text
// read back from the PDF, one page per table.
TEST_F(PrintCommand, EveryParameterTablePrintsWhatWasSet)
{
    // doc is the `--docs` name, assignment is one `set` argument, and expected[0] is the title
    // used to find that table's page.
    struct Row
    {
        const char *doc;
        const char *assignment;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"discrete-inputs", "DIn5/FtON=2.5", {"Discrete Input Settings", "FtON", "DIn5", "2.50"}},
        {"keys", "Key3/Comment=Jog", {"Front Panel F Keys", "Key3", "Jog"}},
        {"discrete-outputs", "DQ4/Comment=Valve", {"Discrete Output Notes", "DQ4", "Valve"}},
        {"auxiliaries", "Aux48/Retentive=Yes", {"Auxiliary Relay Settings", "Aux48", "Yes"}},
        {"timer-ticks", "TmrTick2/Comment=Blink", {"Timer Tick Notes", "TmrTick2", "Blink"}},
        {"counters", "Cnt12/Preset=250", {"Counter Parameters", "Min.SET", "Cnt12", "250"}},
        {"fast-counters",
         "FstCnt1/Preset=120",
         {"Fast Input Counter Parameters", "FstCnt1", "120"}},
        {"system-flags", "ErrRTC/Comment=Clock lost", {"System Settings", "ErrRTC", "Clock lost"}},
        {"password-flags", "Pswd3/Password=00ab", {"Special Password Flags", "Pswd3", "00AB"}},
        {"configuration-flags", "CfgFlg2/Value=ON", {"Configuration Flags", "CfgFlg2", "ON"}},
        {"timers",
         "Tmr3/Unit=Min:Sec",
         {"Timer Parameters", "tA.Max.", "Tmr3", "Min:Sec", "99:59"}},
        {"counter-comparators",
         "CntCmp5/Offset=-20",
         {"Counter Comparator Parameters - Comparator Table", "Param.A No", "CntCmp5", "-20"}},
        {"counter-comparator-presets",
         "CntCmpPrst5/Max.SET=500",
         {"Counter Comparator Parameters - Comparator Presets", "CntCmpPrst5", "500"}},
        {"analog-inputs",
         "An10VIn2/10V Reading Value=-999",
         {"0 - 10V Analog Input Parameters", "10V Reading Value", "An10VIn2", "-999"}},
        {"analog-comparators",
         "AnCmp3/Operator=(+) Hys",
         {"Analog Comparator Parameters - Comparator Table", "AnCmp3", "(+) Hys", "AnCmpHys1"}},
        {"analog-comparator-presets",
         "AnCmpPrst3/Min.SET=-999",
         {"Analog Comparator Parameters - Comparator Presets", "AnCmpPrst3", "-999"}},
        {"analog-comparator-hysteresis",
         "AnCmpHys3/Max.SET=99",
         {"Analog Comparator Parameters - Comparator Hysteresis Values", "Hysteresis", "AnCmpHys3",
          "99"}},
    };
    // All assignments go into a single `set` call. The doc names are joined with commas, skipping
    // any already present, because naming a document twice is wrong usage.
    std::string set = "set " + file("motor.ldr");
    std::string docs;
    for (const Row &row : rows) {
        set += " \"" + std::string(row.assignment) + "\"";
        if (docs.find(row.doc) == std::string::npos) {
            docs += (docs.empty() ? "" : ",") + std::string(row.doc);
        }
    }
    const ToolRun edit = ziru(set);
    ASSERT_EQ(edit.exitCode, 0) << edit.output;
    const ToolRun run =
        ziru("print " + file("motor.ldr") + " -o " + file("tables.pdf") + " --docs " + docs);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // pdftotext ends each page with a form feed; each table's page is found by its title.
    std::vector<std::string> pages;
    // Page 99 is only an upper bound, so every page of the output is taken.
    std::istringstream all(text("tables.pdf", 1, 99));
    for (std::string page; std::getline(all, page, '\f');) {
        pages.push_back(page);
    }
    for (const Row &row : rows) {
        const auto page = std::find_if(pages.begin(), pages.end(), [&](const std::string &p) {
            return Has(p, row.expected[0]);
        });
        ASSERT_NE(page, pages.end()) << row.doc;
        for (const std::string &expected : row.expected) {
            EXPECT_TRUE(Has(*page, expected)) << row.doc << ": " << expected << "\n" << *page;
        }
    }
}

TEST_F(PrintCommand, WrongUsageExitsTwo)
{
    // Every failing case writes to x.pdf, so the final check can prove that no failed run leaves a
    // file behind.
    const std::string base = "print " + file("motor.ldr") + " -o " + file("x.pdf");
    struct Row
    {
        const char *name;
        std::string args;
        int exitCode;
        const char *says;
    };
    // Each row gives an exit code and a word the message must contain. The missing project's ""
    // matches any output, since find of an empty string returns 0.
    const Row rows[] = {
        {"an unknown document", base + " --docs ladder,bogus", 2, "bogus"},
        {"a document named twice", base + " --docs ladder,ladder", 2, "twice"},
        {"line 0", base + " --lines 0-5", 2, "--lines"},
        {"an end before the start", base + " --lines 9-3", 2, "--lines"},
        {"no range", base + " --lines 7", 2, "--lines"},
        {"an unknown paper", base + " --page a3", 2, "--page"},
        {"no output", "print " + file("motor.ldr"), 2, "--output"},
        {"a missing project", "print " + file("none.ldr") + " -o " + file("x.pdf"), 1, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const ToolRun run = ziru(row.args);
        EXPECT_EQ(run.exitCode, row.exitCode) << run.output;
        EXPECT_TRUE(Has(run.output, row.says)) << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.pdf"));
}

TEST_F(PrintCommand, HelpListsTheDocumentsInTheWindowsOrder)
{
    // Each name is searched from where the previous one was found, so a document listed out of
    // table order fails. The two leading spaces and the trailing space keep a name from matching
    // inside a longer one.
    const ToolRun run = ziru("print --help");
    ASSERT_EQ(run.exitCode, 0);
    std::size_t at = 0;
    for (const ziru::PrintDocumentEntry &entry : ziru::PrintDocumentTable()) {
        const std::size_t found = run.output.find("  " + std::string(entry.name) + " ", at);
        ASSERT_NE(found, std::string::npos) << entry.name;
        at = found;
    }
}

} // namespace
