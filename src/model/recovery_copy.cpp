// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/recovery_copy.h"

#include "model/keystream.h"
#include "model/project.h"
#include "model/project_file.h"
#include "model/user_directories.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace ziru {

namespace {

// A copy's file name is kCopyPrefix, the process id and kCopySuffix. The constructor builds names
// of this shape and OwnerOf parses them, so the three constants must stay in step with both.
constexpr std::string_view kCopyPrefix = "recovery-";
constexpr std::string_view kCopySuffix = ".ldr";
constexpr std::string_view kSourceSuffix = ".source";

// The source file sits beside its copy ("recovery-42.ldr" has "recovery-42.ldr.source") and holds
// the project's file path on one line.
std::string SourcePathOf(const std::string &copyPath)
{
    return copyPath + std::string(kSourceSuffix);
}

// mkdir -p with the user's private mode.
bool MakeDirectories(const std::string &path)
{
    // Creates each prefix that ends at a '/' or at the string's end, shortest first. Starting at 1
    // skips the empty prefix of an absolute path, so "/a/b" makes "/a" and then "/a/b". A part
    // that already exists (EEXIST) is accepted; any other failure stops the walk.
    for (std::size_t slash = 1; slash <= path.size(); ++slash) {
        if (slash == path.size() || path[slash] == '/') {
            const std::string part = path.substr(0, slash);
            if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
                return false;
            }
        }
    }
    return true;
}

bool ModifiedTime(const std::string &path, timespec &time)
{
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    time = info.st_mtim;
    return true;
}

// Strictly later: seconds decide first, nanoseconds only on a tie, so equal times give false.
bool Later(const timespec &a, const timespec &b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// Only the first line counts. A missing or unreadable source file yields an empty string, the same
// as a project never saved.
std::string ReadSource(const std::string &copyPath)
{
    std::ifstream in(SourcePathOf(copyPath));
    std::string line;
    std::getline(in, line);
    return line;
}

// Both unlinks are tried and their failures are ignored, so a pair that is already half removed
// causes no error.
void RemoveCopy(const std::string &copyPath)
{
    ::unlink(copyPath.c_str());
    ::unlink(SourcePathOf(copyPath).c_str());
}

// The process id in "recovery-<pid>.ldr", or 0 for any other name.
pid_t OwnerOf(std::string_view name)
{
    if (!name.starts_with(kCopyPrefix) || !name.ends_with(kCopySuffix)) {
        return 0;
    }
    name.remove_prefix(kCopyPrefix.size());
    name.remove_suffix(kCopySuffix.size());
    // At most nine digits keeps the value below 10^9, within a 32-bit pid_t. "recovery-1234.ldr"
    // gives 1234; "recovery-.ldr" and "recovery-12a.ldr" give 0.
    if (name.empty() || name.size() > 9) {
        return 0;
    }
    pid_t pid = 0;
    for (const char c : name) {
        if (c < '0' || c > '9') {
            return 0;
        }
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

bool OtherEditorRuns(pid_t owner)
{
    // Signal 0 only probes whether the process exists. Success, or EPERM (it exists but belongs to
    // another user), both mean alive. The editor's own pid never counts, so its own copy stays a
    // candidate.
    return owner != ::getpid() && (::kill(owner, 0) == 0 || errno == EPERM);
}

} // namespace

std::string RecoveryDirectory()
{
    const std::filesystem::path state = UserStateDirectory();
    // An empty result leaves RecoveryCopy with an empty path, which turns Update into a no-op.
    return state.empty() ? std::string() : (state / "recovery").string();
}

RecoveryCopy::RecoveryCopy(std::string directory) : directory_(std::move(directory))
{
    // With no directory, path_ stays empty; Update then returns false at once and Remove unlinks
    // nothing.
    if (!directory_.empty()) {
        path_ = directory_ + "/" + std::string(kCopyPrefix) + std::to_string(::getpid()) +
                std::string(kCopySuffix);
    }
}

bool RecoveryCopy::Update(const Project &project)
{
    if (path_.empty()) {
        return false;
    }
    // A project that is no longer modified (saved, or changed back) drops the copy written
    // earlier.
    if (!IsModified(project)) {
        if (written_) {
            Remove();
        }
        return false;
    }
    // The model's byte image is compared with the last image written. An unchanged model is not
    // rewritten, so the copy's mtime stays at the last real change, which FindRecoveryCopy later
    // compares with the project file's.
    const auto image = ModelBytes(project.model);
    if (written_ && lastImage_.size() == image.size() &&
        std::memcmp(lastImage_.data(), image.data(), image.size()) == 0) {
        return false;
    }
    // The directory is made on each write; any part that was missing gets mode 0700.
    if (!MakeDirectories(directory_)) {
        return false;
    }
    // Encoding works on a heap copy of the model, so the project passed in is only read.
    auto copy = std::make_unique<ProjectModel>(project.model);
    const std::vector<std::uint8_t> file = EncodeProjectFile(*copy, kFileVersion23, RandomSeed());
    // The source file is written before the copy. If either write fails, written_ and lastImage_
    // keep their old values, so the next call tries again.
    if (!WriteFileSafely(SourcePathOf(path_), project.fileName + "\n").ok() ||
        !WriteFileSafely(path_, file).ok()) {
        return false;
    }
    // Recorded only after both writes succeed, so a failed write is never taken as done.
    lastImage_.assign(reinterpret_cast<const char *>(image.data()), image.size());
    written_ = true;
    return true;
}

void RecoveryCopy::Remove()
{
    if (!path_.empty()) {
        RemoveCopy(path_);
    }
    written_ = false;
    lastImage_.clear();
}

// Adopting another path first deletes this editor's own copy. Setting written_ lets an unmodified
// Update remove the adopted copy. Clearing lastImage_ forces the next modified Update to rewrite
// it.
void RecoveryCopy::Adopt(const std::string &copyPath)
{
    if (copyPath != path_) {
        Remove();
    }
    path_ = copyPath;
    written_ = true;
    lastImage_.clear();
}

std::optional<RecoveryCandidate> FindRecoveryCopy(const std::string &directory)
{
    std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(directory.c_str()), ::closedir);
    if (!dir) {
        return std::nullopt;
    }
    std::optional<RecoveryCandidate> best;
    timespec bestTime = {};
    while (const dirent *entry = ::readdir(dir.get())) {
        const pid_t owner = OwnerOf(entry->d_name);
        // Owner 0 means the name is not a copy; copies owned by another editor that is still
        // running are skipped.
        if (owner <= 0 || OtherEditorRuns(owner)) {
            continue;
        }
        const std::string copyPath = directory + "/" + entry->d_name;
        timespec written = {};
        if (!ModifiedTime(copyPath, written)) {
            continue;
        }
        const std::string projectFile = ReadSource(copyPath);
        timespec saved = {};
        // A copy is stale only when its project file exists and was saved strictly after the copy.
        // A missing project file, or one never saved, keeps the copy.
        if (!projectFile.empty() && ModifiedTime(projectFile, saved) && Later(saved, written)) {
            RemoveCopy(copyPath);
            continue;
        }
        // Keeps the newest copy; on equal times the one read first wins.
        if (!best || Later(written, bestTime)) {
            best = RecoveryCandidate{copyPath, projectFile, written.tv_sec};
            bestTime = written;
        }
    }
    return best;
}

bool OpenRecoveryCopy(Project &project, const RecoveryCandidate &candidate, UserPrompt &prompt)
{
    if (OpenLadderFile(project, candidate.copyPath, prompt) != OpenOutcome::Opened) {
        return false;
    }
    project.fileName = candidate.projectFile;
    // Zeroing the snapshot is how the opened project comes to count as modified, which also keeps
    // the adopted copy alive under Update.
    std::fill(project.snapshot.begin(), project.snapshot.end(), std::uint8_t(0));
    return true;
}

} // namespace ziru
