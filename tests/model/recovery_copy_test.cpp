// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project.h"
#include "model/project_file.h"
#include "model/recovery_copy.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

using namespace ziru;

namespace {

bool Exists(const std::string &path)
{
    // Counts the path as existing whenever stat succeeds.
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0;
}

// Sets a file's modification time, seconds from now.
void Touch(const std::string &path, int secondsFromNow)
{
    // A negative value puts the modification time in the past.
    const auto when =
        std::filesystem::file_time_type::clock::now() + std::chrono::seconds(secondsFromNow);
    std::filesystem::last_write_time(path, when);
}

} // namespace

// A copy is written after a change (only once per change), holds a normal project file,
// and goes when the project is saved or no longer modified.
TEST(RecoveryCopy, WrittenWhileModifiedAndRemovedOnSave)
{
    test::TempDir dir("recovery_written");
    // A nested path below the temporary directory.
    const std::string directory = (dir.path() / "state/ziru/recovery").string();
    auto project = MakeProject();
    RecoveryCopy copy(directory);

    // Update returns whether it wrote a copy.
    EXPECT_FALSE(copy.Update(*project)) << "nothing to recover in an unmodified project";
    EXPECT_FALSE(Exists(copy.path()));

    project->model.contact(1, 1).Kind = kDIn;
    project->model.contact(1, 1).Index = 4;
    EXPECT_TRUE(copy.Update(*project));
    EXPECT_TRUE(Exists(copy.path()));
    // A second call with no further change writes nothing and returns false.
    EXPECT_FALSE(copy.Update(*project)) << "unchanged since the last copy";

    auto reopened = MakeProject();
    ScriptedPrompt prompt;
    // The copy is a normal ladder file, so the ordinary open path reads it.
    ASSERT_EQ(OpenLadderFile(*reopened, copy.path(), prompt), OpenOutcome::Opened);
    EXPECT_EQ(reopened->model.contact(1, 1).Index, 4);

    const std::string file = (dir.path() / "plant.ldr").string();
    ASSERT_TRUE(SaveFile(*project, file, kFileVersion23, prompt));
    copy.Remove();
    EXPECT_FALSE(Exists(copy.path()));
    // A change after saving writes a new copy. Undoing it makes the project match its snapshot
    // again, so Update writes nothing and returns false, and no copy is left.
    project->model.Language = 0;
    EXPECT_TRUE(copy.Update(*project));
    project->model.Language = 1;
    EXPECT_FALSE(copy.Update(*project));
    EXPECT_FALSE(Exists(copy.path())) << "back to the saved state: nothing to recover";
}

// At start a copy newer than its project's file is offered and opens as the modified
// project under the original name; a copy older than the file is stale and removed.
TEST(RecoveryCopy, NewerCopyIsOfferedStaleCopyRemoved)
{
    test::TempDir dir("recovery_offer");
    const std::string directory = dir.path().string();
    const std::string file = (dir.path() / "line.ldr").string();
    ScriptedPrompt prompt;
    auto project = MakeProject();
    ASSERT_TRUE(SaveFile(*project, file, kFileVersion23, prompt));
    project->model.coil(7).Kind = kDQ;
    project->model.coil(7).Index = 2;
    RecoveryCopy copy(directory);
    ASSERT_TRUE(copy.Update(*project));
    // Backdates the saved file by a minute, so the copy is the newer of the two.
    Touch(file, -60);

    const auto found = FindRecoveryCopy(directory);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->copyPath, copy.path());
    EXPECT_EQ(found->projectFile, file);

    auto restarted = MakeProject();
    ASSERT_TRUE(OpenRecoveryCopy(*restarted, *found, prompt));
    // The recovered project takes the original file name and stays modified, so the next save
    // writes to that file.
    EXPECT_EQ(restarted->fileName, file);
    EXPECT_EQ(restarted->model.coil(7).Index, 2);
    EXPECT_TRUE(IsModified(*restarted));
    EXPECT_TRUE(Exists(copy.path())) << "kept until the recovered project is saved";

    // Once the file is newer than the copy, FindRecoveryCopy reports nothing and deletes the copy.
    Touch(file, 60);
    EXPECT_FALSE(FindRecoveryCopy(directory).has_value());
    EXPECT_FALSE(Exists(copy.path())) << "the project was saved after the copy";
}

TEST(RecoveryCopy, DirectoryFromTheEnvironment)
{
    const char *saved = std::getenv("XDG_STATE_HOME");
    // The value is copied at once, because the setenv calls below may invalidate the pointer
    // getenv returned.
    const std::string keep = saved != nullptr ? saved : "";
    ::setenv("XDG_STATE_HOME", "/var/state-test", 1);
    // An absolute XDG_STATE_HOME is used as given, with "/ziru/recovery" appended.
    EXPECT_EQ(RecoveryDirectory(), "/var/state-test/ziru/recovery");
    ::setenv("XDG_STATE_HOME", "relative", 1);
    const char *home = std::getenv("HOME");
    // A relative XDG_STATE_HOME is ignored in favour of HOME/.local/state. This is checked only
    // when HOME is set and not empty.
    if (home != nullptr && home[0] != '\0') {
        EXPECT_EQ(RecoveryDirectory(), std::string(home) + "/.local/state/ziru/recovery");
    }
    // Restores the variable, or removes it if it was unset, so later tests see the original
    // environment.
    if (saved != nullptr) {
        ::setenv("XDG_STATE_HOME", keep.c_str(), 1);
    } else {
        ::unsetenv("XDG_STATE_HOME");
    }
}
