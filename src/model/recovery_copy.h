// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <optional>
#include <string>

// Recovery after a crash. While the project has unsaved changes the editor writes a copy of
// it every 30 seconds into the user's state directory ($XDG_STATE_HOME/ziru/recovery, by
// default ~/.local/state/ziru/recovery). A copy is a normal version 2.3 project file,
// written beside its final name and renamed over it, so a crash while writing leaves the
// previous copy whole. Beside each copy a small text file names the project's file (an
// empty line for a project never saved).
//
// A normal save or exit removes the copy. At the next start a copy whose project file was
// not saved after it is offered to the user; a copy whose project was saved later is stale
// and is removed. Copies of another editor that still runs are left alone.
namespace ziru {

struct Project;
class UserPrompt;

// The recovery directory from the environment; empty when neither XDG_STATE_HOME nor HOME
// is set.
std::string RecoveryDirectory();

// One editor's recovery copy: "<directory>/recovery-<process id>.ldr".
class RecoveryCopy
{
public:
    explicit RecoveryCopy(std::string directory);

    // The timer's work: writes the copy when the project is modified and has changed since
    // the last copy, removes it when the project is no longer modified. Returns true when
    // a copy was written.
    bool Update(const Project &project);
    // After a normal save or at a normal exit.
    void Remove();
    // Makes an offered copy this editor's own, so that it lives on until the project is
    // saved or the editor ends normally.
    void Adopt(const std::string &copyPath);

    const std::string &directory() const { return directory_; }
    const std::string &path() const { return path_; }
    bool written() const { return written_; }

private:
    std::string directory_;
    std::string path_;
    std::string lastImage_;
    bool written_ = false;
};

// A copy left by an editor that did not end normally.
struct RecoveryCandidate
{
    std::string copyPath;
    std::string projectFile; // empty: the project had never been saved
    std::time_t writtenAt = 0;
};

// The newest copy in `directory` worth offering; stale copies are removed on the way.
std::optional<RecoveryCandidate> FindRecoveryCopy(const std::string &directory);

// Opens the copy into the project: the model is the copy's, the file name the original
// project's, and the project counts as modified. Returns false when the copy cannot be read
// (the project is then as a failed open leaves it).
bool OpenRecoveryCopy(Project &project, const RecoveryCandidate &candidate, UserPrompt &prompt);

} // namespace ziru
