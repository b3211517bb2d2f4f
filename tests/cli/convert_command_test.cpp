// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tool_run.h"

#include <gtest/gtest.h>

// `ziru convert-4-20ma`: the readings the calculator window shows.
namespace {

using ziru::test::RunTool;
using ziru::test::ToolRun;

// The arguments follow the subcommand unchanged; an empty string runs it with its defaults.
ToolRun Convert(const std::string &arguments)
{
    return RunTool(ZIRU_CLI_PATH, "convert-4-20ma " + arguments);
}

TEST(ConvertCommand, PrintsTheReadingsAndTheLimitWarning)
{
    const ToolRun defaults = Convert("--shunt 500.0 --at-4ma -100 --at-20ma 500");
    EXPECT_EQ(defaults.exitCode, 0) << defaults.output;
    EXPECT_EQ(defaults.output, "0V Reading Value: -250\n10V Reading Value: 518\n");
    // Running with no arguments must print the same two lines, so 500.0, -100 and 500 are the
    // defaults.
    EXPECT_EQ(Convert("").output, defaults.output) << "the window's defaults";

    const ToolRun limit = Convert("--shunt 599.9 --at-4ma 0 --at-20ma 1999 --lang tr");
    // Readings outside -999...1000 still print, but the command exits 1 and adds the limit line.
    EXPECT_EQ(limit.exitCode, 1) << "the readings are outside the relay's range\n" << limit.output;
    EXPECT_EQ(limit.output,
              "0V Çevrim Değeri: -500\n10V Çevrim Değeri: 1644\nLimit aşımı (-999...1000)\n");
}

TEST(ConvertCommand, RefusesWhatTheScrollBarsCannotSet)
{
    for (const char *arguments :
         {"--shunt 399.9", "--shunt 600", "--shunt 500.05", "--shunt -500", "--shunt abc",
          "--at-4ma -1000", "--at-20ma 2000", "--at-4ma 1.5"}) {
        // Each of these exits 2: a shunt outside 400.0..599.9, a shunt with two decimals, a
        // negative or non-numeric shunt, a 4 mA value below -999, a 20 mA value above 1999, or a
        // fraction for a 4 mA value.
        EXPECT_EQ(Convert(arguments).exitCode, 2) << arguments;
    }
    // 400 is the lowest shunt that is accepted.
    EXPECT_EQ(Convert("--shunt 400").exitCode, 0);
}

} // namespace
