// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/user_prompt.h"
#include "model/file_io.h"
#include "model/keystream.h"
#include "model/project.h"
#include "model/version_check.h" // VersionText, CheckVer2_3

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Project files: the version 2.3 and 2.2 formats in memory and on disk, and the File
// menu's open and save procedures. Every message goes through the prompt; dialogs, the
// window caption and applying the language after an open are the caller's.
namespace ziru {

constexpr std::size_t kFileSizeV22 = 109368;
constexpr std::size_t kFileSizeV23 = 117300;
constexpr std::size_t kFileTrailingZeros = 3;

// 109368 for 514, 117300 for 515, 20 for any other version word.
int GetLadderWorkFileSize(std::int32_t version);

// "plant.ldr" -> "plant_backup_.ldr": the last four characters give way to "_backup_.ldr"
// (of a shorter file name all of it, never its directory).
std::string BackupName(const std::string &name);

// A whole file of `version` (514 writes blocks 1..33, any other value is written as 515
// with all 40 blocks). Sets the model's version word and device code first, as saving does.
std::vector<std::uint8_t> EncodeProjectFile(ProjectModel &model, std::int32_t version,
                                            const std::array<std::uint8_t, 10> &seed);

// Opened: a version 2.x file was read into the model (the caller sets the file name).
// Imported: a version 1.1 file was converted; the project has no file name.
// Refused: nothing was loaded. A wrong size, magic or checksum (message 47) leaves the
// project untouched; an unsupported version (59/60) or device code (58) leaves the model
// as it was but takes the snapshot; a damaged version 1.1 file (66) leaves a new project.
enum class OpenOutcome { Opened, Imported, Refused };

// Steps 3 to 9 of opening a file, on the file's bytes: size, magic and checksum, version
// word, device code, the blocks, message 254 for older versions, and the snapshot.
OpenOutcome DecodeProjectFile(Project &project, std::span<const std::uint8_t> bytes,
                              UserPrompt &prompt);

// Writes the project as `version` (515 or 514) under `name` through WriteFileSafely,
// keeping a file that stands there as BackupName(name). Shows nothing. On success version
// 515 makes `name` the project's file name, and the snapshot is taken; on failure the
// project and every file are as they were.
FileWriteResult WriteProjectFile(Project &project, const std::string &name, std::int32_t version);

// WriteProjectFile; a failure is shown (error icon) in the project's language.
bool SaveFile(Project &project, const std::string &name, std::int32_t version, UserPrompt &prompt);

// File > Save for a project that has a file name (returns false without one: the caller
// runs Save As): saves version 2.3 under the current name, the previous file kept as the
// backup.
bool FileSave(Project &project, UserPrompt &prompt);

// Shows message 244 with what version 2.2 cannot hold and returns false when CheckVer2_3
// names anything; true when the project may be saved as version 2.2.
bool CanSaveAsV22(const Project &project, UserPrompt &prompt);

// File > Save as version 2.2 once the name is chosen: CanSaveAsV22, then SaveFile(514). The
// project's file name stays as it was.
bool SaveAsV22(Project &project, const std::string &name, UserPrompt &prompt);

// Edit: the editor's File > Open, which refuses a read-only file (197) since it could not
// be saved. Read: a command that only reads the project opens what the user may read.
enum class OpenMode { Edit, Read };

// File > Open once the name is chosen: the existence (196) and, to edit, read-only (197)
// tests, the size test, reading the file (an I/O error names the file and the system's
// reason), DecodeProjectFile, and on success `name` becomes the project's file name.
OpenOutcome OpenLadderFile(Project &project, const std::string &name, UserPrompt &prompt,
                           OpenMode mode = OpenMode::Edit);

} // namespace ziru
