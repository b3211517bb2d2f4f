// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_test_support.h"
#include "model/operands.h"
#include "model/project_file.h"
#include "support/file_bytes.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

using namespace ziru;

namespace {

using ::ziru::test::ReadFileBytes;

std::filesystem::path Golden(const char *name)
{
    // ZIRU_TEST_DATA_DIR comes from the build, so the golden files are found wherever the tests
    // run.
    return std::filesystem::path(ZIRU_TEST_DATA_DIR) / "images" / name;
}

// Reports the first differing byte, so a change to one block is easy to find.
void ExpectSameBytes(const std::vector<std::uint8_t> &actual,
                     const std::vector<std::uint8_t> &expected)
{
    // The sizes are checked first so that indexing expected stays in range. The ASSERTs stop at
    // the first difference instead of reporting every following byte.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        ASSERT_EQ(int(actual[i]), int(expected[i])) << "first difference at byte " << i;
    }
}

using GoldenImages = test::ImageFixture;

TEST_F(GoldenImages, NewProjectMatchesTheGoldenFiles)
{
    Build();
    // ImageBytes flattens the word arrays low byte first (see WordsGoLowByteFirst), which is the
    // form the golden files hold.
    ExpectSameBytes(ImageBytes(program_), ReadFileBytes(Golden("new_project_program.bin")));
    ExpectSameBytes(ImageBytes(param_), ReadFileBytes(Golden("new_project_param.bin")));
}

// The images do not depend on the project's language, port or transfer speed.
TEST_F(GoldenImages, ProjectSettingsDoNotChangeTheImages)
{
    model().Language = 0;
    model().CommPort = 3;
    model().TransferSpeed = 2;
    model().DiagramMode = 1;
    Build();
    ExpectSameBytes(ImageBytes(program_), ReadFileBytes(Golden("new_project_program.bin")));
}

TEST(ImageBytes, WordsGoLowByteFirst)
{
    const std::uint16_t words[] = {0x1234, 0xABCD};
    EXPECT_EQ(ImageBytes(words), (std::vector<std::uint8_t>{0x34, 0x12, 0xCD, 0xAB}));
}

class ImageCommand : public testing::Test
{
protected:
    std::string Save(Project &project)
    {
        const std::string path = (dir_ / "plant.ldr").string();
        ScriptedPrompt prompt;
        // The project is written in the version-23 format into the test's own directory. EXPECT
        // lets the test go on, and it then fails at the tool run.
        EXPECT_TRUE(SaveFile(project, path, kFileVersion23, prompt));
        return path;
    }

    static test::ToolStreams Run(const std::string &args)
    {
        // The tool path is quoted so that spaces in it survive the command line.
        return test::RunToolStreams("\"" ZIRU_CLI_PATH "\"", "image " + args);
    }

    std::string Outputs() const
    {
        // Both output paths are in the temporary directory, so a test can check afterwards that
        // they were not created.
        return "--program \"" + (dir_ / "p.bin").string() + "\" --param \"" +
               (dir_ / "q.bin").string() + "\"";
    }

    // tempDir_ is declared before dir_, so it is constructed first. dir_ depends on this order.
    test::TempDir tempDir_{"ziru_image_cli"};
    const std::filesystem::path dir_ = tempDir_.path();
};

TEST_F(ImageCommand, WritesBothImagesOfANewProject)
{
    auto project = MakeProject();
    const std::string file = Save(*project);
    const test::ToolStreams r = Run("\"" + file + "\" " + Outputs());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ExpectSameBytes(ReadFileBytes(dir_ / "p.bin"),
                    ReadFileBytes(Golden("new_project_program.bin")));
    ExpectSameBytes(ReadFileBytes(dir_ / "q.bin"), ReadFileBytes(Golden("new_project_param.bin")));
}

TEST_F(ImageCommand, RefusedBuildPrintsTheMessagesAndWritesNothing)
{
    auto project = MakeProject();
    // A rising edge on a weekly alarm contact is refused. A preset of 70000 does not fit the
    // 16-bit word that presets are stored in.
    project->model.contact(1, 1).Kind = kRTCWA;
    project->model.contact(1, 1).Index = 1;
    project->model.contact(1, 1).Variant = kRisingEdge;
    project->model.Counters[2].Preset = 70000;
    const std::string file = Save(*project);
    // --lang tr makes the messages Turkish, which the first search depends on.
    const test::ToolStreams r = Run("\"" + file + "\" " + Outputs() + " --lang tr");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Bu kontak için Yükselen Kenar"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Cnt3.Preset = 70000"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "p.bin"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "q.bin"));
}

TEST_F(ImageCommand, EdgeVariantAloneAlsoFails)
{
    auto project = MakeProject();
    // Pswd index 2 is within range, so the falling edge is the only thing wrong.
    project->model.contact(3, 9).Kind = kPswd;
    project->model.contact(3, 9).Index = 2;
    project->model.contact(3, 9).Variant = kFallingEdge;
    const std::string file = Save(*project);
    const test::ToolStreams r = Run("\"" + file + "\" " + Outputs());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Falling Edge option is not valid"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "p.bin"));
}

TEST_F(ImageCommand, MissingFileIsRefused)
{
    // The file is never created, so the tool must fail before building anything.
    const test::ToolStreams r = Run("\"" + (dir_ / "absent.ldr").string() + "\" " + Outputs());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(r.err.empty());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "p.bin"));
}

} // namespace
