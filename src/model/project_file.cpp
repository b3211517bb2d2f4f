// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project_file.h"

#include "messages/composed_messages.h"
#include "messages/message_table.h"
#include "model/import_v11.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ziru {

namespace {

constexpr std::int32_t kOldestReadableVersion = 513;

// A text that begins with a numbered message (or carries one) and has more around it.
void ShowComposed(UserPrompt &prompt, bool english, MessageId message, std::string text, int icon)
{
    MessageRequest request;
    request.text = std::move(text);
    request.icon = icon;
    request.buttons = kButtonsOk;
    request.english = english;
    request.number = MessageNumber(message);
    prompt.Show(request);
}

void ShowSystemError(UserPrompt &prompt, bool english, int error)
{
    ShowMessageText(prompt, english, std::strerror(error), kIconError, kButtonsOk, 0);
}

void ShowNumbered(UserPrompt &prompt, const Project &project, MessageId message, int icon)
{
    ShowMessageByNumber(prompt, project.model.english(), message, icon, kButtonsOk, 0);
}

std::size_t BodySizeOf(std::size_t fileSize)
{
    return fileSize - kFileHeaderSize - kFileTrailingZeros;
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

// Reads the whole file, or stops once it holds more than `limit` bytes (a device or a
// pipe given as the name). Returns 0 or errno.
int ReadAll(int fd, std::vector<std::uint8_t> &bytes, std::size_t limit)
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

struct TempFile
{
    std::string path;
    int fd = -1;
};

// Creates a new file beside `target` with a name no other file has. Returns 0 or errno.
int CreateTempBeside(const std::string &target, TempFile &temp)
{
    std::random_device device;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".~%08x", unsigned(device()));
        temp.path = target + suffix;
        temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (temp.fd >= 0) {
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

// The directory entry of `path` made durable after a rename; failures are ignored since
// the file's own data is already on the disk.
void SyncDirectoryOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// The target keeps its permission bits; on failure it is untouched.
int WriteFileAtomically(const std::string &target, std::span<const std::uint8_t> bytes)
{
    TempFile temp;
    if (const int error = CreateTempBeside(target, temp)) {
        return error;
    }
    int error = WriteAll(temp.fd, bytes);
    struct stat existing = {};
    if (error == 0 && ::stat(target.c_str(), &existing) == 0 &&
        ::fchmod(temp.fd, existing.st_mode & 07777) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(temp.fd) != 0) {
        error = errno;
    }
    if (::close(temp.fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temp.path.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temp.path.c_str());
        return error;
    }
    SyncDirectoryOf(target);
    return 0;
}

int GetLadderWorkFileSize(std::int32_t version)
{
    if (version == kFileVersion22) {
        return int(kFileSizeV22);
    }
    if (version == kFileVersion23) {
        return int(kFileSizeV23);
    }
    return int(kFileHeaderSize);
}

std::string BackupName(const std::string &name)
{
    // Four characters, not bytes: a UTF-8 character is one lead byte and its continuations.
    std::size_t end = name.size();
    for (int characters = 0; characters < 4 && end > 0; ++characters) {
        do {
            --end;
        } while (end > 0 && (std::uint8_t(name[end]) & 0xC0) == 0x80);
    }
    return name.substr(0, end) + "_backup_.ldr";
}

std::vector<std::uint8_t> EncodeProjectFile(ProjectModel &model, std::int32_t version,
                                            const std::array<std::uint8_t, 10> &seed)
{
    const bool v22 = version == kFileVersion22;
    model.FileVersion = v22 ? kFileVersion22 : kFileVersion23;
    model.DeviceCode = kDeviceCode;
    const auto body = ModelBytes(model).first(v22 ? kModelBytesV22 : kModelBytes);
    return WrapBody(body, seed, kFileTrailingZeros);
}

OpenOutcome DecodeProjectFile(Project &project, std::span<const std::uint8_t> bytes,
                              UserPrompt &prompt)
{
    if (bytes.size() == kV11FileSize) {
        Initialize_All(project);
        const bool imported = ImportV11(project, bytes, prompt);
        TakeSnapshot(project);
        return imported ? OpenOutcome::Imported : OpenOutcome::Refused;
    }
    if ((bytes.size() != kFileSizeV22 && bytes.size() != kFileSizeV23) || !EnvelopeValid(bytes)) {
        ShowNumbered(prompt, project, MessageId::kFileDamaged, kIconError);
        return OpenOutcome::Refused;
    }
    const std::vector<std::uint8_t> body = UnwrapBody(bytes, BodySizeOf(bytes.size()));
    const auto version = std::int32_t(ReadU32Le(body.data()));
    if (version > kFileVersion23 || version < kOldestReadableVersion) {
        const bool english = project.model.english();
        ShowComposed(prompt, english, MessageId::kFileVersionIs,
                     FileVersionRefusedText(VersionText(version), english), kIconError);
        TakeSnapshot(project);
        return OpenOutcome::Refused;
    }
    if (std::int32_t(ReadU32Le(body.data() + 4)) != kDeviceCode) {
        ShowNumbered(prompt, project, MessageId::kInvalidDeviceCode, kIconError);
        TakeSnapshot(project);
        return OpenOutcome::Refused;
    }
    Initialize_All(project);
    std::memcpy(ModelBytes(project.model).data(), body.data(), body.size());
    if (version < kFileVersion23) {
        ShowNumbered(prompt, project, MessageId::kOlderVersionConverted, kIconInformation);
    }
    TakeSnapshot(project);
    return OpenOutcome::Opened;
}

bool SaveFile(Project &project, const std::string &name, std::int32_t version, UserPrompt &prompt)
{
    const auto file = EncodeProjectFile(project.model, version, RandomSeed());
    if (const int error = WriteFileAtomically(name, file)) {
        ShowSystemError(prompt, project.model.english(), error);
        return false;
    }
    if (version != kFileVersion22) {
        project.fileName = name;
    }
    TakeSnapshot(project);
    return true;
}

bool FileSave(Project &project, UserPrompt &prompt)
{
    if (project.fileName.empty()) {
        return false;
    }
    const std::string name = project.fileName;
    const std::string backup = BackupName(name);
    std::remove(backup.c_str());
    const bool movedToBackup = std::rename(name.c_str(), backup.c_str()) == 0;
    if (SaveFile(project, name, kFileVersion23, prompt)) {
        return true;
    }
    // The new contents never reached the disk: put the previous file back under the
    // project's name rather than leave only the backup.
    if (movedToBackup) {
        std::rename(backup.c_str(), name.c_str());
    }
    return false;
}

bool CanSaveAsV22(const Project &project, UserPrompt &prompt)
{
    const bool english = project.model.english();
    const std::string missing = CheckVer2_3(project.model, english);
    if (missing.empty()) {
        return true;
    }
    ShowComposed(prompt, english, MessageId::kCannotSaveAsV22,
                 CannotSaveAsV22Text(missing, english), kIconError);
    return false;
}

bool SaveAsV22(Project &project, const std::string &name, UserPrompt &prompt)
{
    return CanSaveAsV22(project, prompt) && SaveFile(project, name, kFileVersion22, prompt);
}

OpenOutcome OpenLadderFile(Project &project, const std::string &name, UserPrompt &prompt)
{
    const bool english = project.model.english();
    struct stat info = {};
    if (::stat(name.c_str(), &info) != 0) {
        ShowComposed(prompt, english, MessageId::kFileDoesNotExist,
                     FileDoesNotExistText(name, english), kIconError);
        return OpenOutcome::Refused;
    }
    if (::access(name.c_str(), W_OK) != 0) {
        ShowComposed(prompt, english, MessageId::kFileReadOnly, FileReadOnlyText(name, english),
                     kIconError);
        return OpenOutcome::Refused;
    }
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ShowSystemError(prompt, english, errno);
        return OpenOutcome::Refused;
    }
    // Sizes no generation has are refused before anything is read.
    const auto size = std::size_t(::fstat(fd, &info) == 0 ? info.st_size : 0);
    if (S_ISREG(info.st_mode) && size != kV11FileSize && size != kFileSizeV22 &&
        size != kFileSizeV23) {
        ::close(fd);
        ShowNumbered(prompt, project, MessageId::kFileDamaged, kIconError);
        return OpenOutcome::Refused;
    }
    std::vector<std::uint8_t> bytes;
    const int error = ReadAll(fd, bytes, kFileSizeV23);
    ::close(fd);
    if (error != 0) {
        ShowSystemError(prompt, english, error);
        return OpenOutcome::Refused;
    }
    const OpenOutcome outcome = DecodeProjectFile(project, bytes, prompt);
    if (outcome == OpenOutcome::Opened) {
        project.fileName = name;
    }
    return outcome;
}

} // namespace ziru
