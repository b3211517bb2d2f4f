// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/file_messages.h"
#include "messages/user_prompt.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reads, and putting a file on the disk without harming what stands at its name.
// Every file the system writes (projects and their backups, JSON, PDF, memory images,
// traces, recovery copies) goes through WriteFileSafely:
//   - a symbolic link is followed to the file it names; that file is written, the link stays;
//   - a name that leads to a directory, device, FIFO or socket is refused, and so is a
//     file that the process may not write or that has no write permission at all;
//   - the bytes go to a new file beside the target (one file system, so the rename is
//     atomic), are flushed to the disk, get the old file's mode, and its owner and group
//     where the process may set them, and only then take the old file's place;
//   - given a backup name and an existing target, a copy of the target's bytes is put
//     under the backup name in the same way, with the target's mode, before the target
//     is replaced.
// A failed or refused write leaves the target, the backup and every link as they were.
namespace ziru {

// Reads of files given by the user stop here (EFBIG): no input of the system comes near
// this size, and a device such as /dev/zero given as a file name ends.
constexpr std::size_t kReadLimit = std::size_t(64) << 20;

enum class FileWriteFailure { None, NotRegularFile, SystemError };

struct FileWriteResult
{
    FileWriteFailure failure = FileWriteFailure::None;
    std::string name;                              // the name concerned, as the caller gave it
    int systemError = 0;                           // errno, with SystemError
    SpecialFileKind kind = SpecialFileKind::Other; // with NotRegularFile

    bool ok() const { return failure == FileWriteFailure::None; }
};

FileWriteResult WriteFileSafely(const std::string &name, std::span<const std::uint8_t> bytes,
                                const std::string &backupName = {});
FileWriteResult WriteFileSafely(const std::string &name, std::string_view bytes,
                                const std::string &backupName = {});

// Opens `name` for reading without waiting for a writer when it is a named pipe. Returns
// the descriptor, or -1 with errno set.
int OpenForReading(const std::string &name);
// Reads from `fd` to its end, or stops once more than `limit` bytes are read (a device or
// a pipe given as a file name). Returns 0 or errno.
int ReadUpTo(int fd, std::vector<std::uint8_t> &bytes, std::size_t limit);
// Reads the whole file `name`. Returns 0 or errno (EFBIG past kReadLimit).
int ReadWholeFile(const std::string &name, std::string &contents);

// Whether `name` leads (through symbolic links) to an existing regular file.
bool RegularFileExists(const std::string &name);

// Whether the file may be opened for reading but not written: the process may not write
// it, or it has no write permission for anybody (a released file, also for the superuser).
bool FileIsReadOnly(const std::string &name);

// The message of a failed write: the name and what stands there or the system's reason.
std::string FileWriteFailureText(const FileWriteResult &result, bool english);
// Shows a failed write with its message (error icon, OK) in the language asked for.
void ShowFileWriteFailure(UserPrompt &prompt, const FileWriteResult &result, bool english);
// Shows that `name` could not be read, with the system's reason (error icon, OK).
void ShowFileReadFailure(UserPrompt &prompt, const std::string &name, int error, bool english);

} // namespace ziru
