// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_test_support.h"

#include "model/file_io.h"
#include "support/folder_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ziru;
using ziru::test::FolderState;
using ziru::test::ModeOf;
using ziru::test::ReadFileText;
using ziru::test::TempDir;

namespace {

namespace fs = std::filesystem;

// The file is written first and chmod runs afterwards, because the stream creates it with the
// default mode.
void WriteText(const fs::path &path, const std::string &text, mode_t mode = 0644)
{
    ziru::test::WriteBytes(path.string(), {text.begin(), text.end()});
    ::chmod(path.c_str(), mode);
}

bool IsLink(const fs::path &path)
{
    // symlink_status looks at the link itself without following it.
    return fs::is_symlink(fs::symlink_status(path));
}

bool HasTemporaryFiles(const fs::path &folder)
{
    // Any leftover name starting with ".ziru~" anywhere in the folder tree shows that a write left
    // a temporary file behind.
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(".ziru~")) {
            return true;
        }
    }
    return false;
}

// A file at `path` that must end up holding `text` with `mode` (0: any), and whether
// `path` itself must still be a symbolic link.
struct Expected
{
    std::string path;
    std::string text;
    mode_t mode = 0;
    bool link = false;
};

} // namespace

// Guards against saves that replace a link by a plain file, write a link's target with the
// default mode, or keep a backup that is a copy of the link rather than of the project.
TEST(WriteFileSafely, WritesThroughLinksKeepingModesAndBackups)
{
    struct Case
    {
        const char *name;
        std::function<void(const fs::path &)> setUp;
        const char *write;
        const char *backup; // "" for none
        std::vector<Expected> expected;
    };
    // A real file with mode 0640 inside a subfolder, used as the target of the links in several
    // cases.
    const auto shared = [](const fs::path &d) {
        fs::create_directories(d / "shared");
        WriteText(d / "shared/real.ldr", "old", 0640);
    };
    const std::vector<Case> cases = {
        {"a new file",
         [](const fs::path &) {},
         "new.ldr",
         "new_backup_.ldr",
         {{"new.ldr", "new"}}},
        {"a private file stays private",
         [](const fs::path &d) { WriteText(d / "p.ldr", "old", 0600); },
         "p.ldr",
         "",
         {{"p.ldr", "new", 0600}}},
        {"a relative link",
         [&](const fs::path &d) {
             shared(d);
             // The relative target is resolved against the link's own folder, not the working
             // directory.
             fs::create_symlink("shared/real.ldr", d / "link.ldr");
         },
         "link.ldr",
         "",
         {{"link.ldr", "new", 0640, true}, {"shared/real.ldr", "new", 0640}}},
        {"a chain of an absolute and a relative link",
         [&](const fs::path &d) {
             shared(d);
             fs::create_symlink("real.ldr", d / "shared/inner.ldr");
             // The outer link is absolute and points to a relative inner link. The write must
             // reach real.ldr while both links stay links.
             fs::create_symlink(d / "shared/inner.ldr", d / "outer.ldr");
         },
         "outer.ldr",
         "",
         {{"outer.ldr", "new", 0640, true}, {"shared/inner.ldr", "new", 0640, true}}},
        {"a link to a file not yet there",
         [](const fs::path &d) {
             fs::create_directories(d / "shared");
             // A dangling link: the write must create the target through the link rather than
             // replace the link.
             fs::create_symlink("shared/later.ldr", d / "link.ldr");
         },
         "link.ldr",
         "link_backup_.ldr",
         {{"link.ldr", "new", 0, true}}},
        {"the backup of a link holds the target's bytes and mode",
         [&](const fs::path &d) {
             shared(d);
             fs::create_symlink("shared/real.ldr", d / "link.ldr");
         },
         "link.ldr",
         "link_backup_.ldr",
         {{"shared/real.ldr", "new", 0640}, {"link_backup_.ldr", "old", 0640}}},
        {"an old backup gives way with the project's mode",
         [](const fs::path &d) {
             WriteText(d / "p.ldr", "old", 0600);
             WriteText(d / "p_backup_.ldr", "older", 0644);
         },
         "p.ldr",
         "p_backup_.ldr",
         {{"p.ldr", "new", 0600}, {"p_backup_.ldr", "old", 0600}}},
        {"a backup name that is a link is followed",
         [&](const fs::path &d) {
             WriteText(d / "p.ldr", "old", 0600);
             shared(d);
             fs::create_symlink("shared/real.ldr", d / "p_backup_.ldr");
         },
         "p.ldr",
         "p_backup_.ldr",
         {{"p_backup_.ldr", "old", 0600, true}, {"shared/real.ldr", "old", 0600}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.setUp(dir.path());
        // An empty backup string means that no backup is made.
        const std::string backup = *c.backup ? dir.file(c.backup) : std::string();
        const FileWriteResult result = WriteFileSafely(dir.file(c.write), "new", backup);
        EXPECT_TRUE(result.ok()) << result.name << ": " << result.systemError;
        for (const Expected &e : c.expected) {
            const fs::path path = dir.path() / e.path;
            EXPECT_EQ(ReadFileText(path), e.text) << e.path;
            EXPECT_EQ(IsLink(path), e.link) << e.path;
            if (e.mode != 0) {
                EXPECT_EQ(ModeOf(path), e.mode) << e.path;
            }
        }
        // Every case must also leave no temporary file behind.
        EXPECT_FALSE(HasTemporaryFiles(dir.path()));
    }
}

// Guards against a write that replaces a device, a pipe or a folder by a regular file, or
// overwrites a file that nobody may write, or harms anything on its way to a refusal.
TEST(WriteFileSafely, RefusesWhatIsNotAWritableRegularFileAndChangesNothing)
{
    struct Case
    {
        const char *name;
        std::function<void(const fs::path &)> setUp;
        const char *write;
        const char *backup;
        FileWriteFailure failure;
        const char *named; // the name the failure is about
        int error;         // with SystemError
        SpecialFileKind kind = SpecialFileKind::Other;
    };
    const auto project = [](const fs::path &d) { WriteText(d / "p.ldr", "old", 0600); };
    const std::vector<Case> cases = {
        {"a folder", [](const fs::path &d) { fs::create_directory(d / "out"); }, "out", "",
         FileWriteFailure::NotRegularFile, "out", 0, SpecialFileKind::Directory},
        {"a named pipe", [](const fs::path &d) { ::mkfifo((d / "fifo").c_str(), 0600); }, "fifo",
         "", FileWriteFailure::NotRegularFile, "fifo", 0, SpecialFileKind::Fifo},
        {"a link to a device",
         [](const fs::path &d) { fs::create_symlink("/dev/null", d / "null.ldr"); }, "null.ldr",
         "", FileWriteFailure::NotRegularFile, "null.ldr", 0, SpecialFileKind::Device},
        {"a file with no write permission",
         [](const fs::path &d) { WriteText(d / "released.ldr", "old", 0444); }, "released.ldr", "",
         FileWriteFailure::SystemError, "released.ldr", EACCES},
        {"a loop of links",
         [](const fs::path &d) {
             // The two links point at each other, so resolving either one fails with ELOOP.
             fs::create_symlink("b", d / "a");
             fs::create_symlink("a", d / "b");
         },
         "a", "", FileWriteFailure::SystemError, "a", ELOOP},
        {"a missing folder", [](const fs::path &) {}, "none/p.ldr", "",
         FileWriteFailure::SystemError, "none/p.ldr", ENOENT},
        {"a named pipe at the backup name",
         [&](const fs::path &d) {
             project(d);
             ::mkfifo((d / "p_backup_.ldr").c_str(), 0600);
         },
         "p.ldr", "p_backup_.ldr", FileWriteFailure::NotRegularFile, "p_backup_.ldr", 0,
         SpecialFileKind::Fifo},
        {"a backup with no write permission",
         [&](const fs::path &d) {
             project(d);
             WriteText(d / "p_backup_.ldr", "older", 0444);
         },
         "p.ldr", "p_backup_.ldr", FileWriteFailure::SystemError, "p_backup_.ldr", EACCES},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.setUp(dir.path());
        // The folder is snapshotted before the write. After the refusal it must compare equal, and
        // that includes the project file in the backup cases.
        const auto before = FolderState(dir.path());
        const std::string backup = *c.backup ? dir.file(c.backup) : std::string();
        const FileWriteResult result = WriteFileSafely(dir.file(c.write), "new", backup);
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_EQ(result.name, dir.file(c.named));
        EXPECT_EQ(result.systemError, c.error);
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(FolderState(dir.path()), before);
    }
}

TEST(WriteFileSafely, KeepsTheOwnerAndGroupWhereThePermissionAllows)
{
    // Giving a file to another owner needs the superuser, so the test is skipped otherwise.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser may give a file to another owner";
    }
    TempDir dir;
    const std::string name = dir.file("p.ldr");
    WriteText(name, "old", 0640);
    ASSERT_EQ(::chown(name.c_str(), 1234, 5678), 0);
    ASSERT_TRUE(WriteFileSafely(name, "new", dir.file("p_backup_.ldr")).ok());
    // Both the rewritten file and its backup must keep the owner, the group and the mode. The
    // 07777 mask keeps the permission bits together with the setuid, setgid and sticky bits.
    for (const std::string &file : {name, dir.file("p_backup_.ldr")}) {
        struct stat info = {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 1234u) << file;
        EXPECT_EQ(info.st_gid, 5678u) << file;
        EXPECT_EQ(info.st_mode & 07777, 0640u) << file;
    }
}

// A named pipe without a writer must read as empty rather than wait for one.
TEST(ReadWholeFile, ReadsFilesAndNeverWaitsOnAPipe)
{
    TempDir dir;
    WriteText(dir.path() / "a.txt", "contents");
    std::string contents;
    // ReadWholeFile returns 0 on success and an errno value otherwise.
    EXPECT_EQ(ReadWholeFile(dir.file("a.txt"), contents), 0);
    EXPECT_EQ(contents, "contents");
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    // A blocking open or read on a fifo with no writer would hang this test. Instead the call
    // returns 0 with empty contents.
    EXPECT_EQ(ReadWholeFile(dir.file("fifo"), contents), 0);
    EXPECT_EQ(contents, "");
    EXPECT_EQ(ReadWholeFile(dir.file("none"), contents), ENOENT);
    EXPECT_EQ(ReadWholeFile(dir.path().string(), contents), EISDIR);
}

TEST(WriteFileSafely, FailuresAreShownWithTheirNamedMessages)
{
    FileWriteResult special;
    special.failure = FileWriteFailure::NotRegularFile;
    special.name = "fulldev";
    special.kind = SpecialFileKind::Device;
    FileWriteResult full;
    full.failure = FileWriteFailure::SystemError;
    full.name = "plant.ldr";
    full.systemError = ENOSPC;
    ScriptedPrompt prompt;
    // A default result has no failure and shows nothing, so only the other two calls add messages.
    ShowFileWriteFailure(prompt, FileWriteResult{}, true);
    ShowFileWriteFailure(prompt, special, true);
    ShowFileWriteFailure(prompt, full, false);
    // The third argument picks the language. true gives the English text for the device, and false
    // gives the Turkish text for the full disk, whose english flag is then false.
    ASSERT_EQ(prompt.numbers(), (std::vector<int>{MessageNumber(MessageId::kNotARegularFile),
                                                  MessageNumber(MessageId::kFileNotWritten)}));
    EXPECT_EQ(prompt.shown()[0].text,
              "\"fulldev\" is a device, not a regular file: nothing was written.");
    EXPECT_EQ(prompt.shown()[1].text, "\"plant.ldr\" dosyası yazılamadı: Aygıtta yer kalmadı. "
                                      "Dosya olduğu gibi bırakıldı.");
    EXPECT_EQ(prompt.shown()[1].icon, kIconError);
    EXPECT_FALSE(prompt.shown()[1].english);
}
