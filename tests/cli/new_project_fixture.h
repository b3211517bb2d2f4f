// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

// A test of the `ziru` commands on a project file of its own: `ziru new` makes
// "plant.ldr" in a directory that belongs to the running test alone.
namespace ziru::test {

class NewProjectTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(ziru("new " + file()).exitCode, 0); }

    static ToolRun ziru(const std::string &arguments) { return RunTool(ZIRU_CLI_PATH, arguments); }
    // A file of the test's directory, quoted for the command line.
    std::string file(const std::string &name = "plant.ldr") const
    {
        return "'" + path(name).string() + "'";
    }
    std::filesystem::path path(const std::string &name) const { return dir_.path() / name; }

    // The line of `show` output that starts with `row` followed by a tab.
    static std::string Line(const std::string &output, const std::string &row)
    {
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind(row + "\t", 0) == 0) {
                return line;
            }
        }
        return {};
    }

private:
    static std::string DirName()
    {
        const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
        return std::string("ziru_") + test->test_suite_name() + "_" + test->name();
    }

    TempDir dir_{DirName()};
};

} // namespace ziru::test
