// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/operands.h"
#include "model/project.h"
#include "model/project_file.h"
#include "support/file_bytes.h"
#include "support/ladder_lines.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ziru;

namespace {

class ReplaceCommand : public testing::Test
{
protected:
    void SetUp() override
    {
        auto project = MakeProject();
        test::AddLine(project->model, 1, {test::Cell(kDIn, 3)}, test::Cell(kTmr, 2));
        test::AddLine(project->model, 2, {test::Cell(kTmr, 2)}, test::Cell(kDQ, 1));
        // ParamNo 2 on page 1 of screen 1 is the third use: a full replace turns it into 7, and
        // --ladder-only leaves it at 2.
        project->model.page(1, 1).ParamType = 2, project->model.page(1, 1).ParamNo = 2;
        ScriptedPrompt prompt;
        // ASSERT in SetUp skips the test body if the file cannot be saved.
        ASSERT_TRUE(SaveFile(*project, file_, kFileVersion23, prompt));
    }

    static test::ToolStreams Run(const std::string &arguments)
    {
        return test::RunToolStreams(ZIRU_CLI_PATH, arguments);
    }
    // EXPECT, not ASSERT: a failed open is logged and the project is still returned.
    std::unique_ptr<Project> Open(const std::string &name) const
    {
        auto project = MakeProject();
        ScriptedPrompt prompt;
        EXPECT_EQ(OpenLadderFile(*project, name, prompt), OpenOutcome::Opened);
        return project;
    }

    // Declared before file_ because members initialise in declaration order, so file_ can build
    // its path from dir_.
    test::TempDir dir_{"replace_command"};
    std::string file_ = (dir_.path() / "plant.ldr").string();
};

} // namespace

// Ladder places come first, then screens; the in-place save keeps the old file as
// plant_backup_.ldr.
TEST_F(ReplaceCommand, PrintsThePlacesItChangedAndSavesWithABackup)
{
    const test::ToolStreams run = Run("replace " + file_ + " Tmr2 Tmr7");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Line 1, coil\nLine 2, contact 1\nScr1, page 1, value\n");
    auto project = Open(file_);
    EXPECT_EQ(project->model.coil(1).Index, 7);
    EXPECT_EQ(project->model.contact(1, 2).Index, 7);
    EXPECT_EQ(project->model.page(1, 1).ParamNo, 7);
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "plant_backup_.ldr"));
}

// Names match in any letter case; -o leaves the input's bytes as they were, and --ladder-only
// skips the screen place.
TEST_F(ReplaceCommand, LadderOnlyWritesToTheOutputInTheLanguageAsked)
{
    const std::string out = (dir_.path() / "out.ldr").string();
    const auto before = test::ReadFileBytes(file_);
    const test::ToolStreams run =
        Run("replace " + file_ + " tmr2 TMR7 --ladder-only -o " + out + " --lang tr");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Satır 1, çıkış\nSatır 2, kontak 1\n");
    EXPECT_EQ(test::ReadFileBytes(file_), before);
    EXPECT_EQ(Open(out)->model.page(1, 1).ParamNo, 2);
}

// Each refusal exits 1 with its reason on stderr and nothing on stdout; after all three the file
// is unchanged and no backup exists.
TEST_F(ReplaceCommand, RefusalsWriteNothingAndExitOne)
{
    const auto before = test::ReadFileBytes(file_);
    struct Row
    {
        const char *arguments;
        const char *message;
    };
    const Row rows[] = {
        {"Tmr2 DIn4", "Line 1, coil: DIn4 cannot replace Tmr2 here (DIn4 cannot be a coil)"},
        {"DIn3 DIn29", "\"DIn29\" is not an operand of the LX7 relay."},
        {"DIn5 DIn6", "DIn5 is used nowhere in the program."},
    };
    for (const Row &row : rows) {
        const test::ToolStreams run = Run("replace " + file_ + " " + row.arguments);
        EXPECT_EQ(run.exitCode, 1) << row.arguments;
        EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << row.arguments;
    }
    EXPECT_EQ(test::ReadFileBytes(file_), before);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "plant_backup_.ldr"));
}

TEST_F(ReplaceCommand, WrongUsageExitsTwo)
{
    // An empty entry runs replace with no file; the others follow the path: one operand, an
    // unknown option, an extra argument.
    for (const char *arguments : {"", " DIn3", " DIn3 DIn4 --bogus", " DIn3 DIn4 extra"}) {
        EXPECT_EQ(Run("replace " + (*arguments ? file_ + arguments : "")).exitCode, 2)
            << arguments;
    }
}
