// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project_file.h"
#include "sim/sim_test_support.h"
#include "support/file_bytes.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace ziru {
namespace {

using test::AddLine;
using test::Cell;

using ::ziru::test::ReadFileText;

// Each test saves its project as plant.ldr in its own temporary directory, writes script files
// beside it, and runs `ziru simulate`, keeping the last run's stdout and stderr in out_ and err_.
class SimulateCommand : public testing::Test
{
protected:
    std::string Save(Project &project)
    {
        const std::string path = (dir_ / "plant.ldr").string();
        ScriptedPrompt prompt;
        EXPECT_TRUE(SaveFile(project, path, kFileVersion23, prompt));
        return path;
    }

    std::string Write(const std::string &name, const std::string &text)
    {
        const auto path = dir_ / name;
        // Binary mode keeps each \n as written, with no line-end translation.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    int Run(const std::string &args)
    {
        // The adjacent literals join at compile time, putting the tool path in double quotes.
        const test::ToolStreams run =
            test::RunToolStreams("\"" ZIRU_CLI_PATH "\"", "simulate " + args);
        out_ = run.out;
        err_ = run.err;
        return run.exitCode;
    }

    test::TempDir tempDir_{"ziru_simulate_cli"};
    const std::filesystem::path dir_ = tempDir_.path();
    std::string out_;
    std::string err_;
};

TEST_F(SimulateCommand, RunsTheScriptAndWritesTheTrace)
{
    auto project = MakeProject();
    AddLine(project->model, 1, {Cell(kDIn, 3)}, Cell(kDQ, 1));
    const std::string file = Save(*project);
    const std::string script = Write("ok.txt", "set DIn3 on\nexpect DQ1 on\ntick 3\n");
    const std::string vcd = (dir_ / "run.vcd").string();
    EXPECT_EQ(Run(file + " --script " + script + " --trace " + vcd), 0) << out_ << err_;
    EXPECT_EQ(out_, "1 passed, 0 failed\n");
    const std::string trace = ReadFileText(vcd);
    // The trace uses a 1 ms timescale, so its final timestamp #400 is 400 ms.
    EXPECT_NE(trace.find("$timescale 1 ms $end"), std::string::npos);
    EXPECT_NE(trace.find("$enddefinitions $end"), std::string::npos);
    EXPECT_TRUE(trace.ends_with("#400\n")) << trace;
    // A trace that cannot be written leaves no summary to contradict the exit code.
    EXPECT_EQ(Run(file + " --script " + script + " --trace " + dir_.string()), 1);
    EXPECT_EQ(out_, "");
    EXPECT_NE(err_.find("nothing was written"), std::string::npos) << err_;

    const std::string failing = Write("failing.txt", "expect DQ1 on\nexpect DQ1 off\n");
    EXPECT_EQ(Run(file + " --script " + failing), 1);
    EXPECT_EQ(out_, "line 1: expected DQ1 on, got off\n1 passed, 1 failed\n");
    // --lang tr translates the report while operands and on/off stay as typed.
    EXPECT_EQ(Run(file + " --script " + failing + " --lang tr"), 1);
    EXPECT_EQ(out_, "satır 1: beklenen DQ1 on, bulunan off\n1 başarılı, 1 başarısız\n");
}

// A script with a line that cannot be read does not start: every such line on stderr,
// exit 2, and no summary that could pass for a result.
TEST_F(SimulateCommand, UnreadableScriptExitsTwoWithoutRunning)
{
    auto project = MakeProject();
    AddLine(project->model, 1, {Cell(kDIn, 3)}, Cell(kDQ, 1));
    const std::string file = Save(*project);
    const std::string trace = (dir_ / "bad.vcd").string();
    const std::string bad = Write("bad.txt", "expect DQ1 off\nfly\nwait 30 s\nexpect DQ1 off\n");
    EXPECT_EQ(Run(file + " --script " + bad + " --trace " + trace), 2);
    EXPECT_EQ(out_, "");
    EXPECT_EQ(err_, "line 2: unknown command fly\n"
                    "line 3: usage: wait SECONDS | wait Nm | wait Nh | wait Nd\n"
                    "the script did not run: 2 lines cannot be read\n");
    EXPECT_FALSE(std::filesystem::exists(trace));
    // The Turkish messages keep the command text and the usage keywords as typed.
    EXPECT_EQ(Run(file + " --script " + bad + " --lang tr"), 2);
    EXPECT_EQ(err_, "satır 2: bilinmeyen komut fly\n"
                    "satır 3: kullanım: wait SANİYE | wait Nm | wait Nh | wait Nd\n"
                    "betik çalışmadı: 2 satır okunamadı\n");

    // The project file given as the script: one message.
    EXPECT_EQ(Run(file + " --script " + file), 2);
    EXPECT_EQ(out_, "");
    EXPECT_EQ(err_, "\"" + file + "\": this is a project file, not a simulation script\n");
}

TEST_F(SimulateCommand, HelpEndsWithTheExitCodesAndExamples)
{
    // Help goes to stdout with exit 0 and lists exit codes 0, 1 and 2 before the examples.
    const test::ToolStreams help =
        test::RunToolStreams("\"" ZIRU_CLI_PATH "\"", "simulate --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Exit status:\n  0  every expectation held\n  1  an expectation "
                            "failed"),
              std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("  2  wrong usage, or a script that cannot be read"),
              std::string::npos);
    EXPECT_NE(help.out.find("Examples:\n  ziru simulate plant.ldr --script plant.sim\n"),
              std::string::npos)
        << help.out;
}

// Skipping quiet time is the default; --every-tick gives the same output and trace.
TEST_F(SimulateCommand, EveryTickGivesTheSameRunAsSkipping)
{
    // Timer 1 runs 120 minutes, 7200 s: after wait 1h, 60 remain; wait 59m and wait 59.9 reach
    // 7199.9 s with DQ1 still off; one tick of 0.1 s reaches 7200.0 s (72000 ticks) and DQ1 turns
    // on.
    auto project = MakeProject();
    project->model.Timers[0].TimeUnit = 3; // minutes
    project->model.Timers[0].TA = 120;
    AddLine(project->model, 1, {Cell(kDIn, 1)}, Cell(kTmr, 1, kTmrStart));
    AddLine(project->model, 2, {Cell(kTmr, 1)}, Cell(kDQ, 1));
    const std::string file = Save(*project);
    const std::string script =
        Write("s.txt", "set DIn1 on\nwait 1h\nexpect Tmr1 remaining 60\nwait 59m\n"
                       "wait 59.9\nexpect DQ1 off\ntick\nexpect DQ1 on\nprint\n");
    const std::string skipped = (dir_ / "skipped.vcd").string();
    const std::string every = (dir_ / "every.vcd").string();
    // The default run skips over quiet stretches; its stdout is kept to compare with the run that
    // computes every tick.
    EXPECT_EQ(Run(file + " --script " + script + " --trace " + skipped), 0) << out_ << err_;
    const std::string skippedOut = out_;
    EXPECT_EQ(Run(file + " --script " + script + " --trace " + every + " --every-tick"), 0)
        << out_ << err_;
    EXPECT_EQ(out_, skippedOut);
    EXPECT_NE(out_.find("time 7200.0 s (72000 ticks)"), std::string::npos) << out_;
    const std::string trace = ReadFileText(every);
    EXPECT_EQ(ReadFileText(skipped), trace);
    // 7140000 ms is 7140 s, minute 119 of the 120 the timer runs.
    EXPECT_NE(trace.find("#7140000\nb1 "), std::string::npos); // the last minute begins
}

// --coverage: the summary follows the result line; the JSON holds the counts per item.
TEST_F(SimulateCommand, CoverageSummaryFollowsTheResultAndTheCountsGoToTheFile)
{
    auto project = MakeProject();
    AddLine(project->model, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    AddLine(project->model, 2, {Cell(kDIn, 2)}, Cell(kDQ, 2));
    const std::string file = Save(*project);
    // expect DQ1 off passes after press DIn1, so the press ends with DIn1 released, yet DQ1 still
    // counts as energised.
    const std::string script = Write("c.txt", "press DIn1\nexpect DQ1 off\n");
    const std::string json = (dir_ / "coverage.json").string();
    EXPECT_EQ(Run(file + " --script " + script + " --coverage " + json), 0) << out_ << err_;
    EXPECT_EQ(out_, "1 passed, 0 failed\n"
                    "Coverage: 1 of 2 coils energised, 1 of 2 contacts seen ON and OFF, 1 of 1 "
                    "screens shown\n"
                    "Never energised: line 2 (DQ2)\n"
                    "Never both ON and OFF: line 2, column 1 (DIn2)\n");
    const std::string counts = ReadFileText(json);
    // The JSON lists each item with its count; a coil never energised has count 0.
    EXPECT_NE(counts.find("\"name\": \"line 2 (DQ2)\",\n        \"count\": 0"), std::string::npos)
        << counts;
    EXPECT_EQ(Run(file + " --script " + script + " --coverage " + json + " --lang tr"), 0);
    EXPECT_NE(out_.find("Kapsam: 1/2 bobin enerjilendi"), std::string::npos) << out_;
}

TEST_F(SimulateCommand, FailingSyntaxCheckPrintsItsMessage)
{
    auto project = MakeProject();
    project->model.contact(1, 1) = Cell(kDIn, 1); // no link after it
    const std::string file = Save(*project);
    const std::string script = Write("s.txt", "tick\n");
    EXPECT_EQ(Run(file + " --script " + script + " --lang en"), 1);
    EXPECT_NE(err_.find("Missing Link..."), std::string::npos) << err_;
    EXPECT_EQ(out_, "");
    // The project is Turkish; the messages speak English unless --lang tr asks otherwise.
    EXPECT_EQ(Run(file + " --script " + script), 1);
    EXPECT_NE(err_.find("Missing Link..."), std::string::npos) << err_;
    EXPECT_EQ(Run(file + " --script " + script + " --lang tr"), 1);
    EXPECT_NE(err_.find("Eksik bağlantı..."), std::string::npos) << err_;
    // A missing script file is exit 1, with the system's error text in the message.
    EXPECT_EQ(Run(file + " --script " + (dir_ / "none.txt").string()), 1);
    EXPECT_NE(err_.find("none.txt\" could not be read: No such file or directory."),
              std::string::npos)
        << err_;
}

} // namespace
} // namespace ziru
