#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <sstream>

// `ziru show` and `ziru set` on the comparator tables: the condition lines, the marked
// rows and the rows of the presets.
namespace {

using ziru::test::RunTool;
using ziru::test::TempDir;
using ziru::test::ToolRun;

class ComparatorCommands : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(ziru("new " + file()).exitCode, 0); }

    static ToolRun ziru(const std::string &arguments) { return RunTool(ZIRU_CLI_PATH, arguments); }
    std::string file() const { return "'" + (dir_.path() / "plant.ldr").string() + "'"; }
    ToolRun show(const std::string &table) { return ziru("show " + file() + " " + table); }

    // The line of the output that starts with `start` and the line after it.
    static std::pair<std::string, std::string> Lines(const std::string &output,
                                                     const std::string &start)
    {
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind(start, 0) == 0) {
                std::string next;
                std::getline(in, next);
                return {line, next};
            }
        }
        return {};
    }

    TempDir dir_{std::string("ziru_comparator_commands_") +
                 testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(ComparatorCommands, CounterComparatorRowsAndTheirConditions)
{
    const ToolRun plain = show("counter-comparators --lang en");
    ASSERT_EQ(plain.exitCode, 0) << plain.output;
    EXPECT_EQ(plain.output.substr(0, plain.output.find('\n')),
              "No\tParameter A\tParam.A No\tOffset\tOperator\tParameter B\tParam.B No\t"
              "Ladder Comment (LC)\tLC\tComment");
    EXPECT_EQ(Lines(plain.output, "CntCmp1\t").second.rfind("CntCmp2\t", 0), 0u)
        << "no condition lines without --conditions";

    const ToolRun set = ziru("set " + file() +
                             " CntCmp5/Parameter\\ A=CntPrst 'CntCmp5/Param.A No=3'"
                             " CntCmp5/Offset=-20 'CntCmp5/Operator=<>, !='"
                             " 'CntCmp5/Parameter B=CntCmpPrst' 'CntCmp5/Param.B No=7'"
                             " CntCmpPrst5/Max.SET=5 'CntCmpPrst5/Comment=Kasa'");
    ASSERT_EQ(set.exitCode, 0) << set.output;
    EXPECT_NE(set.output.find("Max.SET value, you have entered, is LESS than Preset Value."),
              std::string::npos)
        << set.output;

    const ToolRun shown = show("counter-comparators --conditions --lang en");
    ASSERT_EQ(shown.exitCode, 0) << shown.output;
    const auto [row, condition] = Lines(shown.output, "CntCmp5\t");
    EXPECT_EQ(row, "CntCmp5\tCntPrst\t3\t-20\t<>, !=\tCntCmpPrst\t7\t\tNo\t");
    EXPECT_EQ(condition, "  CntCmp5 = ON, if;   (CntPrst3 - 20) != (CntCmpPrst7)");
    EXPECT_EQ(Lines(shown.output, "CntCmp1\t").second, "  CntCmp1 = ON, if;   (Cnt1) > (Cnt1)");
    EXPECT_EQ(Lines(show("counter-comparators --conditions --lang tr").output, "CntCmp5\t").second,
              "  CntCmp5 = ON, Eğer;   (CntPrst3 - 20) != (CntCmpPrst7)");
    EXPECT_EQ(Lines(show("counter-comparator-presets --lang en").output, "CntCmpPrst5\t").first,
              "CntCmpPrst5\t5\t0\t5\tKasa");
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
    const Case cases[] = {
        {"five-digit offset", "CntCmp5/Offset=12345", 1, "Valid range: -9999...9999."},
        {"six places", "CntCmp5/Offset=-12345", 2, "99999 or -9999"},
        {"number outside the list", "'CntCmp5/Param.A No=33'", 2, "'32'"},
        {"preset Min.SET above Max.SET", "CntCmpPrst5/Min.SET=65536", 1,
         "Valid range: 0 ... Max.SET."},
    };
    for (const Case &c : cases) {
        const ToolRun run = ziru("set " + file() + " --lang en " + c.edit);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << ": " << run.output;
    }
}

} // namespace
