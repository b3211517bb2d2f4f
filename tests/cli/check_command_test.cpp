// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ladder_builder.h"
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
#include <functional>
#include <sstream>

using namespace ziru;
using ziru::test::LadderBuilder;

namespace {

using ::ziru::test::ReadFileText;

// Each test saves projects into its own temporary folder and runs the built tool's `check` command
// on them.
class CheckCommand : public testing::Test
{
protected:
    // Projects are saved as version 2.3; a failed save is reported, but the path is still
    // returned, so the later run shows how the tool handles it.
    std::string Save(Project &project, const std::string &name)
    {
        const std::string path = (dir_ / name).string();
        ScriptedPrompt prompt;
        EXPECT_TRUE(SaveFile(project, path, kFileVersion23, prompt));
        return path;
    }

    // The string literals join so that the tool's path is quoted for the shell.
    static test::ToolStreams Run(const std::string &args)
    {
        return test::RunToolStreams("\"" ZIRU_CLI_PATH "\"", "check " + args);
    }

    test::TempDir tempDir_{"ziru_check_cli"};
    // `dir_` is set from `tempDir_`, which is declared first and so is built first; swapping the
    // two members would read a TempDir not yet built.
    const std::filesystem::path dir_ = tempDir_.path();
};

// The builder's project is saved through a Project of its own.
std::unique_ptr<Project> ProjectOf(const LadderBuilder &b, std::int32_t language)
{
    // Only the model comes from the builder; the language is set apart, so a test can give the
    // project a language other than the one the command uses.
    auto project = MakeProject();
    project->model = b.model();
    project->model.Language = language;
    return project;
}

TEST_F(CheckCommand, PassedCheckPrintsTheWarningsList)
{
    LadderBuilder b;
    // DQ3 appears only as a contact and Aux1 only as a coil, and the expected list names exactly
    // these two.
    b.rung(1, {{kDIn, 1}}, {kDQ, 1}).rung(2, {{kDQ, 3}}, {kAux, 1});
    auto project = ProjectOf(b, 0);
    const std::string path = Save(*project, "plant.ldr");

    const test::ToolStreams en = Run("\"" + path + "\"");
    EXPECT_EQ(en.exitCode, 0) << en.err;
    EXPECT_EQ(en.out, "Total 2 Warning(s)...\n"
                      "\n"
                      "1. Discrete Output (DQ3) is used in \"Contact\" section but not in "
                      "\"Coil\" section...\n"
                      "2. Auxiliary Relay (Aux1) is used in \"Coil\" section but not in "
                      "\"Contact\" section...\n");
    EXPECT_EQ(en.err, "");

    const test::ToolStreams tr = Run("\"" + path + "\" --lang tr");
    EXPECT_EQ(tr.exitCode, 0);
    // Only the first line is compared, showing that `--lang tr` changes the heading of the same
    // list.
    EXPECT_EQ(tr.out.substr(0, tr.out.find('\n')), "Toplam 2 uyarı...");
}

TEST_F(CheckCommand, WiringErrorNamesItsCell)
{
    struct Row
    {
        const char *name;
        std::function<void(LadderBuilder &)> build;
        std::string err;
    };
    // Each row builds a ladder with a single unconnected coil, contact or link, and expects the
    // message followed by the line and column that cell occupies.
    const Row rows[] = {
        {"coil.ldr",
         [](LadderBuilder &b) {
             b.coil(7, {kDQ, 1});
         },
         "Missing Link...\nline 7, coil\n"},
        {"contact.ldr",
         [](LadderBuilder &b) {
             b.contact(4, 12, {kDIn, 1});
         },
         "Missing Link...\nline 12, contact column 4\n"},
        {"link.ldr", [](LadderBuilder &b) { b.link(3, 1, 6); },
         "No upper connection. Wrong Link...\nline 1, link column 3\n"},
    };
    for (const Row &row : rows) {
        LadderBuilder b;
        row.build(b);
        auto project = ProjectOf(b, 0);
        const test::ToolStreams r = Run("\"" + Save(*project, row.name) + "\" --lang en");
        EXPECT_EQ(r.exitCode, 1) << row.name;
        EXPECT_EQ(r.err, row.err) << row.name;
        EXPECT_EQ(r.out, "") << row.name;
    }
}

// The messages speak the command's language (English unless --lang tr), whatever
// language the project has.
TEST_F(CheckCommand, UsageErrorInTheCommandsLanguage)
{
    LadderBuilder b;
    // Both rungs drive the reset input of Tmr3, so the second use is a usage error; the project's
    // language is 1, yet the messages follow `--lang`.
    b.rung(1, {{kDIn, 1}}, {kTmr, 3, kTmrReset}).rung(2, {{kDIn, 2}}, {kTmr, 3, kTmrReset});
    auto project = ProjectOf(b, 1);
    const std::string path = Save(*project, "usage.ldr");
    const test::ToolStreams tr = Run("\"" + path + "\" --lang tr");
    EXPECT_EQ(tr.exitCode, 1);
    EXPECT_EQ(tr.err, "Tmr3, Sıfırla - RESET (zaman rölesi) girişi birden fazla defa "
                      "kullanılmış.\n");
    const test::ToolStreams en = Run("\"" + path + "\"");
    EXPECT_EQ(en.err, "Tmr3, RESET (timer) input is used more then once.\n");
}

TEST_F(CheckCommand, RefusedFileAndWrongUsage)
{
    // A file that does not exist exits 1, and the message includes its name.
    const test::ToolStreams missing = Run("\"" + (dir_ / "none.ldr").string() + "\"");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("none.ldr"), std::string::npos);
    EXPECT_EQ(missing.out, "");

    // A file whose content is not a project is refused with exit 1 as well.
    std::ofstream(dir_ / "short.ldr") << "not a project";
    EXPECT_EQ(Run("\"" + (dir_ / "short.ldr").string() + "\"").exitCode, 1);

    // The unsupported language gives 2 even though x.ldr does not exist, so wrong usage is
    // reported before any file is read.
    EXPECT_EQ(Run("x.ldr --lang de").exitCode, 2);
}

} // namespace
