// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/line_clipboard.h"
#include "model/operands.h"
#include "model/project.h"
#include "model/project_file.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

using namespace ziru;

// `ziru lines FILE A-B` prints the block Copy Lines would put on the clipboard; a range
// that is not A-B within 1..256 is wrong usage.
TEST(LinesCommand, PrintsTheClipboardFormOfTheLines)
{
    test::TempDir dir("lines_command");
    const std::string file = (dir.path() / "plant.ldr").string();
    auto project = MakeProject();
    project->model.contact(1, 3).Kind = kDIn;
    project->model.contact(1, 3).Index = 7;
    project->model.coil(4).Kind = kDQ;
    project->model.coil(4).Index = 1;
    ScriptedPrompt prompt;
    ASSERT_TRUE(SaveFile(*project, file, kFileVersion23, prompt));

    const test::ToolRun run = test::RunTool(ZIRU_CLI_PATH, "lines " + file + " 3-4");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The CLI output must equal the library's clipboard text byte for byte, so the command and
    // Copy Lines cannot drift apart.
    EXPECT_EQ(run.output, LinesToClipboardText(project->model, 3, 4));
    const ParsedLines parsed = ParseClipboardLines(run.output, true);
    ASSERT_TRUE(parsed.ok()) << parsed.reason;
    EXPECT_EQ(parsed.block.lineCount, 2);
    EXPECT_EQ(parsed.block.lines->contact(1, 1).Index, 7);
    EXPECT_EQ(parsed.block.lines->coil(2).Kind, kDQ);

    // A single number N is taken as the range N-N.
    const test::ToolRun one = test::RunTool(ZIRU_CLI_PATH, "lines " + file + " 4");
    ASSERT_EQ(one.exitCode, 0) << one.output;
    EXPECT_EQ(one.output, LinesToClipboardText(project->model, 4, 4)) << "one line";

    // Each of these ranges is rejected with exit code 2: reversed, starting at 0, past 256, a
    // single 0 or 257, an open end, and non-numeric.
    for (const char *range : {"4-3", "0-2", "1-257", "0", "257", "5-", "a-b"}) {
        EXPECT_EQ(test::RunTool(ZIRU_CLI_PATH, "lines " + file + " " + range).exitCode, 2)
            << range;
    }
}
