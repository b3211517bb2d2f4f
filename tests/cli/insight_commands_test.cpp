// SPDX-License-Identifier: GPL-3.0-or-later
// `ziru xref` and `ziru diff` on saved projects: the lines they print, their options and
// exit codes, and the diff as git's diff driver for .ldr files (as the README sets it up).
#include "model/project.h"
#include "model/project_file.h"
#include "support/ladder_lines.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace ziru {
namespace {

using test::AddLine;
using test::Cell;
using test::RunToolStreams;
using test::ToolStreams;

// Runs the built CLI with one argument string and keeps stdout and stderr apart, so a test can
// check printed lines separately from error text.
ToolStreams Ziru(const std::string &arguments)
{
    return RunToolStreams(ZIRU_CLI_PATH, arguments);
}

std::unique_ptr<Project> Plant()
{
    auto project = MakeProject();
    ProjectModel &m = project->model;
    m.Language = 0;
    AddLine(m, 1, {Cell(kDIn, 1), Cell(kAux, 1, kNormallyClosed)}, Cell(kTmr, 3, kTmrStart));
    AddLine(m, 2, {Cell(kTmr, 3)}, Cell(kDQ, 1));
    AddLine(m, 3, {Cell(kDIn, 2)}, Cell(kAux, 3, kCoilSetLatch));
    // Index 2 of Timers is Tmr3, as the expected xref rows show: "Fan run-on" lands in the Ladder
    // Comment column of both Tmr3 rows.
    m.Timers[2].LadderComment.assign("Fan run-on");
    return project;
}

// Copies only the model into a fresh project before saving, so nothing else held by the caller's
// project reaches the file. ASSERT_TRUE here returns from this helper alone, so a failed save is
// reported but the calling test keeps running.
void Save(const Project &project, const std::filesystem::path &file)
{
    ScriptedPrompt prompt;
    auto copy = MakeProject();
    copy->model = project.model;
    ASSERT_TRUE(SaveFile(*copy, file.string(), kFileVersion23, prompt));
}

TEST(XrefCommand, PrintsTheListTheWindowShows)
{
    test::TempDir dir("xref_command");
    const auto file = dir.path() / "plant.ldr";
    Save(*Plant(), file);

    const ToolStreams all = Ziru("xref " + file.string());
    ASSERT_EQ(all.exitCode, 0) << all.err;
    // The first printed line is the tab-separated header, and each later row has the same seven
    // columns.
    EXPECT_EQ(all.out.substr(0, all.out.find('\n')),
              "Operand\tUse\tWhere\tDetail\tLadder Comment\tComment\tNote");
    EXPECT_NE(all.out.find("Tmr3\tcoil\tline 1\tSTART\tFan run-on\t\t\n"), std::string::npos)
        << all.out;
    EXPECT_NE(all.out.find("Tmr3\tcontact\tline 2, column 1\tNormally Open\tFan run-on\t\t\n"),
              std::string::npos);

    // The operand is given as "aux1" and printed as "Aux1", so the name is matched without regard
    // to case.
    const ToolStreams one = Ziru("xref " + file.string() + " --operand aux1");
    ASSERT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(one.out, "Operand\tUse\tWhere\tDetail\tLadder Comment\tComment\tNote\n"
                       "Aux1\tcontact\tline 1, column 2\tNormally Closed\t\t\tused but never "
                       "written\n");

    // `--lang tr` translates the headers, uses and notes, but the operand names and the "Operand"
    // header stay as they are.
    const ToolStreams unused = Ziru("xref " + file.string() + " --unused --lang tr");
    ASSERT_EQ(unused.exitCode, 0) << unused.err;
    EXPECT_EQ(unused.out,
              "Operand\tKullanım\tYer\tAyrıntı\tÇizim Açıklaması\tNotlar\tUyarı\n"
              "Aux1\tkontak\tsatır 1, sütun 2\tNormalde Kapalı\t\t\tokunuyor, hiç yazılmıyor\n"
              "Aux3\tbobin\tsatır 3\tSET, seviye\t\t\tyazılıyor, hiç okunmuyor\n");

    // A valid operand that appears nowhere is not an error: the exit code is 0 and a "(not used)"
    // row is printed.
    const ToolStreams nothing = Ziru("xref " + file.string() + " --operand Cnt7");
    EXPECT_EQ(nothing.exitCode, 0);
    EXPECT_NE(nothing.out.find("Cnt7\t\t(not used)"), std::string::npos) << nothing.out;

    // An operand name the tool rejects is wrong usage (exit code 2), while a file that cannot be
    // read gives exit code 1.
    EXPECT_EQ(Ziru("xref " + file.string() + " --operand Tmr33").exitCode, 2);
    EXPECT_EQ(Ziru("xref " + (dir.path() / "missing.ldr").string()).exitCode, 1);
}

TEST(DiffCommand, ExitsZeroForEqualProjectsAndListsDifferences)
{
    test::TempDir dir("diff_command");
    const auto a = dir.path() / "a.ldr";
    const auto b = dir.path() / "b.ldr";
    auto project = Plant();
    Save(*project, a);
    Save(*project, b);
    // Two saves of the same model compare equal: exit code 0 and no output at all.
    const ToolStreams same = Ziru("diff " + a.string() + " " + b.string());
    EXPECT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(same.out, "");

    project->model.contact(1, 2) = Cell(kDIn, 2, kNormallyClosed);
    project->model.Timers[2].TA = 125;
    Save(*project, b);
    const ToolStreams differ = Ziru("diff " + a.string() + " " + b.string());
    // Exit code 1 means the projects differ. Each change prints on its own line as "old → new",
    // with the ladder cell first and the timer parameter after it.
    EXPECT_EQ(differ.exitCode, 1);
    EXPECT_EQ(differ.out, "line 2, contact column 1: Tmr3 NO → DIn2 NC\n"
                          "Tmr3 tA: 001.0 → 012.5\n");
    const ToolStreams turkish = Ziru("diff " + a.string() + " " + b.string() + " --lang tr");
    EXPECT_EQ(turkish.out, "satır 2, kontak sütunu 1: Tmr3 NA → DIn2 NK\n"
                           "Tmr3 tA: 001.0 → 012.5\n");
    // Giving only one file is wrong usage (2). A second file that cannot be read also exits 1, the
    // same code as "differ".
    EXPECT_EQ(Ziru("diff " + a.string()).exitCode, 2);
    EXPECT_EQ(Ziru("diff " + a.string() + " " + (dir.path() / "none.ldr").string()).exitCode, 1);
}

// The README's lines that make `git diff` show .ldr changes through `ziru diff`.
TEST(DiffCommand, WorksAsGitsDiffDriver)
{
    // Skips the test rather than failing it on machines without git.
    if (std::system("git --version >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "git is not installed";
    }
    test::TempDir dir("diff_driver");
    const std::string repo = dir.path().string();
    // The identity is passed with -c so the commit works without any global git configuration.
    const std::string git = "git -C " + repo + " -c user.name=t -c user.email=t@t ";
    // Git calls an external diff command with seven arguments, where $2 is the old file and $5 is
    // the new one. `[ $? -le 1 ]` turns ziru's exit code 1 ("differ") into success so git does not
    // stop, while 2 still counts as failure.
    const std::string driver =
        std::string("f() { ") + ZIRU_CLI_PATH + " diff \"$2\" \"$5\"; [ $? -le 1 ]; }; f";
    ASSERT_EQ(std::system(("git init -q " + repo).c_str()), 0);
    // The single quotes hand the `$` signs to git unexpanded, so they expand only when git runs
    // the driver.
    ASSERT_EQ(std::system((git + "config diff.ziru.command '" + driver + "'").c_str()), 0);
    // Routes every .ldr file to the diff driver named "ziru" configured above.
    std::ofstream(dir.path() / ".gitattributes") << "*.ldr diff=ziru\n";
    auto project = Plant();
    Save(*project, dir.path() / "plant.ldr");
    ASSERT_EQ(std::system((git + "add -A && " + git + "commit -q -m first").c_str()), 0);
    // Only tA changes, so git's output must hold the same line the direct `ziru diff` printed.
    project->model.Timers[2].TA = 125;
    Save(*project, dir.path() / "plant.ldr");
    const ToolStreams shown = RunToolStreams("git", "-C " + repo + " diff");
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("Tmr3 tA: 001.0 → 012.5"), std::string::npos) << shown.out;
}

} // namespace
} // namespace ziru
