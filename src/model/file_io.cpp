// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/file_io.h"

#include <cerrno>
#include <cstdio>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ziru {

namespace {

// Links followed before a name counts as a loop (the system's own limit).
constexpr int kMaxLinks = 40;

// What a name leads to once its symbolic links are followed.
struct Target
{
    std::string path; // the file itself (it need not exist)
    bool exists = false;
    struct stat info = {};
};

FileWriteResult Failed(const std::string &name, int error)
{
    FileWriteResult result;
    result.failure = FileWriteFailure::SystemError;
    result.name = name;
    result.systemError = error;
    return result;
}

SpecialFileKind KindOf(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return SpecialFileKind::Directory;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return SpecialFileKind::Device;
    }
    if (S_ISFIFO(mode)) {
        return SpecialFileKind::Fifo;
    }
    return S_ISSOCK(mode) ? SpecialFileKind::Socket : SpecialFileKind::Other;
}

// "dir/sub/" for "dir/sub/file", "" for "file".
std::string DirectoryOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

int ReadLink(const std::string &path, std::size_t sizeHint, std::string &link)
{
    std::vector<char> buffer(sizeHint + 1 < 256 ? 256 : sizeHint + 1);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) {
            return errno;
        }
        if (std::size_t(n) < buffer.size()) {
            link.assign(buffer.data(), std::size_t(n));
            return 0;
        }
        buffer.resize(buffer.size() * 2); // the link grew since it was looked at
    }
}

// Follows `name` link by link; a relative link is read from its own directory. Returns 0
// or errno (ELOOP for a loop).
int Resolve(const std::string &name, Target &target)
{
    std::string path = name;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat info = {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                return errno;
            }
            target = Target{path, false, {}};
            return 0;
        }
        if (!S_ISLNK(info.st_mode)) {
            target = Target{path, true, info};
            return 0;
        }
        std::string link;
        if (const int error = ReadLink(path, std::size_t(info.st_size), link)) {
            return error;
        }
        path = !link.empty() && link.front() == '/' ? link : DirectoryOf(path) + link;
    }
    return ELOOP;
}

// 0 when the process may write the file, else why not.
int WriteDenied(const std::string &path, const struct stat &info)
{
    if (::access(path.c_str(), W_OK) != 0) {
        return errno;
    }
    return (info.st_mode & 0222) == 0 ? EACCES : 0;
}

// Nothing, or a regular file the process may write, may stand at a name that is written.
FileWriteResult CheckTarget(const std::string &name, const Target &target)
{
    if (!target.exists) {
        return {};
    }
    if (!S_ISREG(target.info.st_mode)) {
        FileWriteResult result;
        result.failure = FileWriteFailure::NotRegularFile;
        result.name = name;
        result.kind = KindOf(target.info.st_mode);
        return result;
    }
    if (const int error = WriteDenied(target.path, target.info)) {
        return Failed(name, error);
    }
    return {};
}

// Writes all of `bytes`, resuming after interrupted or partial writes. Returns 0 or errno.
int WriteAll(int fd, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes = bytes.subspan(std::size_t(n));
    }
    return 0;
}

// Creates a new file beside `target` with a name no other file has. Returns 0 or errno.
int CreateTempBeside(const std::string &target, mode_t mode, std::string &temp, int &fd)
{
    std::random_device device;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".ziru~%08x.tmp", unsigned(device()));
        temp = DirectoryOf(target) + name;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

// The old file's owner and group where the process may set them, and its mode. A group
// that cannot be kept gets no rights, so that nobody gains access by the save.
int TakeOwnerAndMode(int fd, const struct stat &old)
{
    mode_t mode = old.st_mode & 07777;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        mode &= ~mode_t(S_IRWXG);
    }
    return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

// Puts `bytes` into a new file beside `target`, flushed to the disk and with the owner and
// mode of `old` (a new file when there is none), ready to take the target's place.
// Returns 0 or errno; on failure no new file is left.
int Stage(const std::string &target, std::span<const std::uint8_t> bytes, const struct stat *old,
          std::string &temp)
{
    int fd = -1;
    // A copy of an existing file stays private until it has that file's mode.
    if (const int error = CreateTempBeside(target, old != nullptr ? 0600 : 0666, temp, fd)) {
        return error;
    }
    int error = WriteAll(fd, bytes);
    if (error == 0 && old != nullptr) {
        error = TakeOwnerAndMode(fd, *old);
    }
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temp.c_str());
    }
    return error;
}

// The directory entry of `path` made durable after a rename; failures are ignored since
// the file's own data is already on the disk.
void SyncDirectoryOf(const std::string &path)
{
    const std::string directory = DirectoryOf(path);
    const int fd =
        ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The staged file takes the target's place. Returns 0 or errno; on failure it is removed.
int Commit(const std::string &temp, const std::string &target)
{
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return error;
    }
    SyncDirectoryOf(target);
    return 0;
}

std::span<const std::uint8_t> BytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t *>(text.data()), text.size()};
}

} // namespace

FileWriteResult WriteFileSafely(const std::string &name, std::span<const std::uint8_t> bytes,
                                const std::string &backupName)
{
    Target target;
    if (const int error = Resolve(name, target)) {
        return Failed(name, error);
    }
    if (FileWriteResult refused = CheckTarget(name, target); !refused.ok()) {
        return refused;
    }
    const bool keepBackup = target.exists && !backupName.empty();
    Target backup;
    std::string previous;
    if (keepBackup) {
        if (const int error = Resolve(backupName, backup)) {
            return Failed(backupName, error);
        }
        if (FileWriteResult refused = CheckTarget(backupName, backup); !refused.ok()) {
            return refused;
        }
        if (const int error = ReadWholeFile(target.path, previous)) {
            return Failed(name, error);
        }
    }

    // Both files are complete on the disk before either takes its place.
    std::string backupTemp;
    if (keepBackup) {
        if (const int error = Stage(backup.path, BytesOf(previous), &target.info, backupTemp)) {
            return Failed(backupName, error);
        }
    }
    std::string temp;
    if (const int error =
            Stage(target.path, bytes, target.exists ? &target.info : nullptr, temp)) {
        if (keepBackup) {
            ::unlink(backupTemp.c_str());
        }
        return Failed(name, error);
    }
    if (keepBackup) {
        if (const int error = Commit(backupTemp, backup.path)) {
            ::unlink(temp.c_str());
            return Failed(backupName, error);
        }
    }
    if (const int error = Commit(temp, target.path)) {
        return Failed(name, error);
    }
    return {};
}

FileWriteResult WriteFileSafely(const std::string &name, std::string_view bytes,
                                const std::string &backupName)
{
    return WriteFileSafely(name, BytesOf(bytes), backupName);
}

int ReadUpTo(int fd, std::vector<std::uint8_t> &bytes, std::size_t limit)
{
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0 || bytes.size() > limit) {
            return 0;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

int OpenForReading(const std::string &name)
{
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        // Reads wait for data again: a pipe with no writer reads as empty.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    return fd;
}

int ReadWholeFile(const std::string &name, std::string &contents)
{
    const int fd = OpenForReading(name);
    if (fd < 0) {
        return errno;
    }
    std::vector<std::uint8_t> bytes;
    const int error = ReadUpTo(fd, bytes, kReadLimit);
    ::close(fd);
    if (error != 0) {
        return error;
    }
    if (bytes.size() > kReadLimit) {
        return EFBIG;
    }
    contents.assign(bytes.begin(), bytes.end());
    return 0;
}

bool RegularFileExists(const std::string &name)
{
    struct stat info = {};
    return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileIsReadOnly(const std::string &name)
{
    struct stat info = {};
    return ::stat(name.c_str(), &info) == 0 && WriteDenied(name, info) != 0;
}

std::string FileWriteFailureText(const FileWriteResult &result, bool english)
{
    switch (result.failure) {
    case FileWriteFailure::None:
        break;
    case FileWriteFailure::NotRegularFile:
        return NotARegularFileText(result.name, result.kind, english);
    case FileWriteFailure::SystemError:
        return FileNotWrittenText(result.name, result.systemError, english);
    }
    return {};
}

void ShowFileWriteFailure(UserPrompt &prompt, const FileWriteResult &result, bool english)
{
    if (result.ok()) {
        return;
    }
    const MessageId message = result.failure == FileWriteFailure::NotRegularFile
                                  ? MessageId::kNotARegularFile
                                  : MessageId::kFileNotWritten;
    ShowComposedMessage(prompt, english, message, FileWriteFailureText(result, english),
                        kIconError, kButtonsOk, 0);
}

void ShowFileReadFailure(UserPrompt &prompt, const std::string &name, int error, bool english)
{
    ShowComposedMessage(prompt, english, MessageId::kFileNotRead,
                        FileNotReadText(name, error, english), kIconError, kButtonsOk, 0);
}

} // namespace ziru
