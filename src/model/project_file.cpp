// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project_file.h"

#include "messages/composed_messages.h"
#include "messages/message_table.h"
#include "model/file_io.h"
#include "model/import_v11.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace ziru {

namespace {

// The lowest version word an open accepts. Together with kFileVersion23 it bounds the accepted
// range.
constexpr std::int32_t kOldestReadableVersion = 513;

// A text that begins with a numbered message (or carries one) and has more around it.
void ShowComposed(UserPrompt &prompt, bool english, MessageId message, const std::string &text,
                  int icon)
{
    ShowComposedMessage(prompt, english, message, text, icon, kButtonsOk, 0);
}

void ShowNumbered(UserPrompt &prompt, const Project &project, MessageId message, int icon)
{
    ShowMessageByNumber(prompt, project.model.english(), message, icon, kButtonsOk, 0);
}

std::size_t BodySizeOf(std::size_t fileSize)
{
    // The size of the body inside the header and the trailing zeros. It is only called after the
    // size has matched kFileSizeV22 or kFileSizeV23, so the subtraction cannot wrap.
    return fileSize - kFileHeaderSize - kFileTrailingZeros;
}

} // namespace

int GetLadderWorkFileSize(std::int32_t version)
{
    // Any version word other than the two known ones gives the header size alone.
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
    // A short file name gives way whole, but its directory stays: the backup sits beside it.
    const std::size_t slash = name.find_last_of('/');
    // Trimming starts after the last slash, so the directory part is never shortened.
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    std::size_t end = name.size();
    // Each pass removes one character: one byte first, then any continuation bytes (10xxxxxx)
    // before it. "plant.ldr" loses ".ldr" and gives "plant_backup_.ldr". "a.b" is trimmed down to
    // the start, leaving "_backup_.ldr" in the same directory.
    for (int characters = 0; characters < 4 && end > start; ++characters) {
        do {
            --end;
        } while (end > start && (std::uint8_t(name[end]) & 0xC0) == 0x80);
    }
    return name.substr(0, end) + "_backup_.ldr";
}

std::vector<std::uint8_t> EncodeProjectFile(ProjectModel &model, std::int32_t version,
                                            const std::array<std::uint8_t, 10> &seed)
{
    const bool v22 = version == kFileVersion22;
    // The version word and device code are written into the model so that they land in the body
    // bytes.
    model.FileVersion = v22 ? kFileVersion22 : kFileVersion23;
    model.DeviceCode = kDeviceCode;
    // A version 2.2 body is the leading kModelBytesV22 bytes of the image, and version 2.3 uses
    // the whole image.
    const auto body = ModelBytes(model).first(v22 ? kModelBytesV22 : kModelBytes);
    return WrapBody(body, seed, kFileTrailingZeros);
}

OpenOutcome DecodeProjectFile(Project &project, std::span<const std::uint8_t> bytes,
                              UserPrompt &prompt)
{
    // A version 1.1 file goes to the importer on top of a new project. The snapshot is taken
    // whatever the result, so either outcome starts unmodified.
    if (bytes.size() == kV11FileSize) {
        Initialize_All(project);
        const bool imported = ImportV11(project, bytes, prompt);
        TakeSnapshot(project);
        return imported ? OpenOutcome::Imported : OpenOutcome::Refused;
    }
    // Size and envelope are checked before any project state is touched, so a refusal here leaves
    // the model and the snapshot as they were.
    if ((bytes.size() != kFileSizeV22 && bytes.size() != kFileSizeV23) || !EnvelopeValid(bytes)) {
        ShowNumbered(prompt, project, MessageId::kFileDamaged, kIconError);
        return OpenOutcome::Refused;
    }
    const std::vector<std::uint8_t> body = UnwrapBody(bytes, BodySizeOf(bytes.size()));
    // The first word of the body is the version and the second is the device code.
    const auto version = std::int32_t(ReadU32Le(body.data()));
    if (version > kFileVersion23 || version < kOldestReadableVersion) {
        const bool english = project.model.english();
        ShowComposed(prompt, english, MessageId::kFileVersionIs,
                     FileVersionRefusedText(VersionText(version), english), kIconError);
        // The model is unchanged, but taking the snapshot marks it as unmodified.
        TakeSnapshot(project);
        return OpenOutcome::Refused;
    }
    if (std::int32_t(ReadU32Le(body.data() + 4)) != kDeviceCode) {
        ShowNumbered(prompt, project, MessageId::kInvalidDeviceCode, kIconError);
        TakeSnapshot(project);
        return OpenOutcome::Refused;
    }
    // The project is reset first so that any part of the image a shorter version 2.2 body does not
    // cover holds new-project values. The body is then copied over the start of the image.
    Initialize_All(project);
    std::memcpy(ModelBytes(project.model).data(), body.data(), body.size());
    if (version < kFileVersion23) {
        ShowNumbered(prompt, project, MessageId::kOlderVersionConverted, kIconInformation);
    }
    TakeSnapshot(project);
    return OpenOutcome::Opened;
}

FileWriteResult WriteProjectFile(Project &project, const std::string &name, std::int32_t version)
{
    // Only the file written is version 2.2: the project in the editor stays as it was, as its
    // name does, so that no change reaches the model outside the edit history.
    const bool v22 = version == kFileVersion22;
    // For version 2.2 a heap copy is encoded, because EncodeProjectFile writes the version word
    // into the model it is given.
    const auto copy = v22 ? std::make_unique<ProjectModel>(project.model) : nullptr;
    const auto file = EncodeProjectFile(v22 ? *copy : project.model, version, RandomSeed());
    FileWriteResult result = WriteFileSafely(name, file, BackupName(name));
    if (!result.ok()) {
        return result;
    }
    // Saving as version 2.2 keeps the old file name, but the snapshot below is still taken.
    if (version != kFileVersion22) {
        project.fileName = name;
    }
    TakeSnapshot(project);
    return result;
}

bool SaveFile(Project &project, const std::string &name, std::int32_t version, UserPrompt &prompt)
{
    const FileWriteResult result = WriteProjectFile(project, name, version);
    ShowFileWriteFailure(prompt, result, project.model.english());
    return result.ok();
}

bool FileSave(Project &project, UserPrompt &prompt)
{
    // With no file name, the short-circuit means nothing is written and no message is shown.
    return !project.fileName.empty() &&
           SaveFile(project, project.fileName, kFileVersion23, prompt);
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
    // The check runs first, so nothing is written when CheckVer2_3 names anything.
    return CanSaveAsV22(project, prompt) && SaveFile(project, name, kFileVersion22, prompt);
}

OpenOutcome OpenLadderFile(Project &project, const std::string &name, UserPrompt &prompt,
                           OpenMode mode)
{
    const bool english = project.model.english();
    struct stat info = {};
    // Any stat failure is reported as a file that does not exist, whatever errno says.
    if (::stat(name.c_str(), &info) != 0) {
        ShowComposed(prompt, english, MessageId::kFileDoesNotExist,
                     FileDoesNotExistText(name, english), kIconError);
        return OpenOutcome::Refused;
    }
    if (mode == OpenMode::Edit && FileIsReadOnly(name)) {
        ShowComposed(prompt, english, MessageId::kFileReadOnly, FileReadOnlyText(name, english),
                     kIconError);
        return OpenOutcome::Refused;
    }
    const int fd = OpenForReading(name);
    if (fd < 0) {
        ShowFileReadFailure(prompt, name, errno, english);
        return OpenOutcome::Refused;
    }
    // Sizes no generation has are refused before anything is read.
    const auto size = std::size_t(::fstat(fd, &info) == 0 ? info.st_size : 0);
    // Only regular files are refused by size here. Other files go on to the read, which is capped
    // at kFileSizeV23 bytes, and DecodeProjectFile checks their size again.
    if (S_ISREG(info.st_mode) && size != kV11FileSize && size != kFileSizeV22 &&
        size != kFileSizeV23) {
        ::close(fd);
        ShowNumbered(prompt, project, MessageId::kFileDamaged, kIconError);
        return OpenOutcome::Refused;
    }
    std::vector<std::uint8_t> bytes;
    // The descriptor is closed before any read error is reported.
    const int error = ReadUpTo(fd, bytes, kFileSizeV23);
    ::close(fd);
    if (error != 0) {
        ShowFileReadFailure(prompt, name, error, english);
        return OpenOutcome::Refused;
    }
    const OpenOutcome outcome = DecodeProjectFile(project, bytes, prompt);
    // Only a plain open sets the file name. An imported project stays unnamed.
    if (outcome == OpenOutcome::Opened) {
        project.fileName = name;
    }
    return outcome;
}

} // namespace ziru
