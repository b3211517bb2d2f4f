// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/file_io.h"

#include "model/file_io.h"
#include "model/project_file.h"

namespace ziru::cli {

bool ReadInputFile(const std::string &name, std::string &contents, bool english,
                   UserPrompt &prompt)
{
    // A nonzero code from ReadWholeFile means failure, and that code goes into the message.
    if (const int error = ReadWholeFile(name, contents)) {
        ShowFileReadFailure(prompt, name, error, english);
        return false;
    }
    return true;
}

bool WriteOutputFile(const std::string &name, std::string_view contents, bool english,
                     UserPrompt &prompt)
{
    const FileWriteResult result = WriteFileSafely(name, contents);
    // The call is made whatever the outcome and is handed the whole result; ok() alone decides the
    // return value.
    ShowFileWriteFailure(prompt, result, english);
    return result.ok();
}

bool SaveProject(Project &project, const std::string &name, std::int32_t version, bool english,
                 UserPrompt &prompt)
{
    // Same pattern as WriteOutputFile, but through the project writer with the given file version.
    const FileWriteResult result = WriteProjectFile(project, name, version);
    ShowFileWriteFailure(prompt, result, english);
    return result.ok();
}

} // namespace ziru::cli
