// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project_file.h"
#include "support/file_bytes.h"
#include "support/folder_state.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

// Every command that writes a file, over every kind of thing that may stand at its name:
// a link is written through, a mode is kept, a special file or a read-only file is refused
// without harm, and a project that is written over is kept as its backup.
namespace ziru::test {
namespace {

namespace fs = std::filesystem;

struct Writer
{
    const char *name;
    const char *arguments; // OUT stands for the name written
    bool project;          // writes a project file, keeping the previous one as its backup
    bool readsOut;         // OUT is also the project read (set without -o)
};

const Writer kWriters[] = {
    {"new", "new --yes OUT", true, false},
    {"import", "import in.json -o OUT", true, false},
    {"set", "set OUT Tmr1/Comment=edited", true, true},
    {"set -o", "set plant.ldr -o OUT Tmr1/Comment=edited", true, false},
    {"export", "export plant.ldr -o OUT", false, false},
    {"print", "print plant.ldr -o OUT", false, false},
    {"image", "image plant.ldr --program OUT --param param.bin", false, false},
    {"simulate", "simulate plant.ldr --script script.txt --trace OUT", false, false},
};

enum class Outcome { Written, Refused };

struct Situation
{
    const char *name;
    // Puts what stands at OUT; `before` is a project file's bytes.
    std::function<void(const fs::path &out, const std::string &before)> setUp;
    Outcome outcome;
    const char *reason; // part of the refusal's message besides the name
};

void WriteFile(const fs::path &path, const std::string &bytes, mode_t mode)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    ::chmod(path.c_str(), mode);
}

const Situation kSituations[] = {
    {"a symbolic link",
     [](const fs::path &out, const std::string &before) {
         fs::create_directory(out.parent_path() / "shared");
         WriteFile(out.parent_path() / "shared/real.x", before, 0640);
         fs::create_symlink("shared/real.x", out);
     },
     Outcome::Written, ""},
    {"a private file",
     [](const fs::path &out, const std::string &before) { WriteFile(out, before, 0600); },
     Outcome::Written, ""},
    {"an existing file",
     [](const fs::path &out, const std::string &before) { WriteFile(out, before, 0644); },
     Outcome::Written, ""},
    {"a named pipe", [](const fs::path &out, const std::string &) { ::mkfifo(out.c_str(), 0644); },
     Outcome::Refused, ""},
    {"a folder", [](const fs::path &out, const std::string &) { fs::create_directory(out); },
     Outcome::Refused, ""},
    {"a read-only file",
     [](const fs::path &out, const std::string &before) { WriteFile(out, before, 0444); },
     Outcome::Refused, "Permission denied"},
};

class FileSafety : public testing::Test
{
protected:
    // The tool runs in the test's folder, so that names are short and need no quoting.
    void SetUp() override
    {
        fs::current_path(dir_.path());
        ASSERT_EQ(Run("new plant.ldr").exitCode, 0);
        ASSERT_EQ(Run("export plant.ldr -o in.json").exitCode, 0);
        WriteFile(path("script.txt"), "tick\n", 0644);
        project_ = ReadFileText(path("plant.ldr"));
    }

    void TearDown() override { fs::current_path(home_); }

    fs::path path(const std::string &name) const { return dir_.path() / name; }

    static ToolStreams Run(const std::string &arguments)
    {
        return RunToolStreams("\"" ZIRU_CLI_PATH "\"", arguments);
    }

    const fs::path home_ = fs::current_path();
    TempDir dir_{"ziru_file_safety"};
    std::string project_; // a new project's file
};

std::string WithOut(std::string arguments, const std::string &out)
{
    arguments.replace(arguments.find("OUT"), 3, out);
    return arguments;
}

// What a writer leaves at the file it wrote: its kind of contents, never the old bytes.
void ExpectWritten(const Writer &writer, const fs::path &file, const std::string &before)
{
    const std::string after = ReadFileText(file);
    EXPECT_NE(after, before);
    if (writer.project) {
        EXPECT_EQ(after.size(), kFileSizeV23);
    } else {
        EXPECT_FALSE(after.empty());
    }
}

TEST_F(FileSafety, EveryWriterOverEverythingThatMayStandAtItsName)
{
    int number = 0;
    for (const Writer &writer : kWriters) {
        for (const Situation &situation : kSituations) {
            SCOPED_TRACE(std::string(writer.name) + " over " + situation.name);
            const std::string out = "out" + std::to_string(++number) + ".ldr";
            const fs::path outPath = path(out);
            situation.setUp(outPath, project_);
            const bool link = fs::is_symlink(outPath);
            const fs::path file = link ? path("shared/real.x") : outPath;
            const mode_t mode = ModeOf(outPath);
            const auto before = FolderState(dir_.path());

            const ToolStreams r = Run(WithOut(writer.arguments, out));
            const fs::path backup = path(BackupName(out));
            if (situation.outcome == Outcome::Refused) {
                EXPECT_EQ(r.exitCode, 1) << r.err;
                EXPECT_EQ(FolderState(dir_.path()), before);
                // A set that reads its own file over a pipe finds no project in it (47).
                if (!(writer.readsOut && fs::is_fifo(outPath))) {
                    EXPECT_NE(r.err.find("\"" + out + "\""), std::string::npos) << r.err;
                }
                EXPECT_NE(r.err.find(situation.reason), std::string::npos) << r.err;
                continue;
            }
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(fs::is_symlink(outPath), link);
            ExpectWritten(writer, file, project_);
            EXPECT_EQ(ModeOf(file), mode);
            if (writer.project) {
                EXPECT_FALSE(fs::is_symlink(backup));
                EXPECT_EQ(ReadFileText(backup), project_);
                EXPECT_EQ(ModeOf(backup), mode);
            } else {
                EXPECT_FALSE(fs::exists(backup));
            }
        }
    }
}

// `new` asks before it writes over a file: without a terminal the answer is No.
TEST_F(FileSafety, NewAsksBeforeReplacingAFile)
{
    const std::string before = ReadFileText(path("plant.ldr"));
    const ToolStreams refused = Run("new plant.ldr");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "\"plant.ldr\" already exists. Do you want to replace it with a new "
                           "project? The present file will be kept as \"plant_backup_.ldr\".\n"
                           "> No\n");
    EXPECT_EQ(ReadFileText(path("plant.ldr")), before);
    EXPECT_FALSE(fs::exists(path("plant_backup_.ldr")));

    const ToolStreams turkish = Run("new plant.ldr --lang tr");
    EXPECT_EQ(turkish.exitCode, 1);
    EXPECT_EQ(turkish.err, "\"plant.ldr\" dosyası zaten var. Yerine yeni bir proje yazılsın mı? "
                           "Mevcut dosya \"plant_backup_.ldr\" olarak saklanacak.\n> Hayır\n");

    const ToolStreams fresh = Run("new fresh.ldr");
    EXPECT_EQ(fresh.exitCode, 0);
    EXPECT_EQ(fresh.err, "");
}

// A project the user may read but not write: every command that only reads it opens it.
TEST_F(FileSafety, ReadOnlyProjectsAreReadByEveryReadingCommand)
{
    ASSERT_EQ(::chmod(path("plant.ldr").c_str(), 0444), 0);
    const char *const readers[] = {
        "info plant.ldr",
        "show plant.ldr timers",
        "check plant.ldr",
        "export plant.ldr",
        "print plant.ldr -o plant.pdf",
        "simulate plant.ldr --script script.txt",
        "image plant.ldr --program p.bin --param q.bin",
        "graph plant.ldr A",
        "lines plant.ldr 1-2",
    };
    for (const char *reader : readers) {
        const ToolStreams r = Run(reader);
        EXPECT_EQ(r.exitCode, 0) << reader << ": " << r.err;
        EXPECT_EQ(r.err.find("read only"), std::string::npos) << reader << ": " << r.err;
    }
    // The download gets past the opening to the port, which is not there.
    const ToolStreams download = Run("download plant.ldr --port /nonexistent/port");
    EXPECT_EQ(download.exitCode, 1);
    EXPECT_EQ(download.err.find("read only"), std::string::npos) << download.err;

    const ToolStreams set = Run("set plant.ldr Tmr1/Comment=edited");
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_NE(set.err.find("\"plant.ldr\" could not be written: Permission denied."),
              std::string::npos)
        << set.err;
}

} // namespace
} // namespace ziru::test
