// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/file_bytes.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

// Everything that stands in a folder, links not followed: each entry's kind and mode, and
// a file's bytes or a link's text. Two equal states mean that nothing in it was harmed.
namespace ziru::test {

inline std::map<std::string, std::string> FolderState(const std::filesystem::path &folder)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> state;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        struct stat info = {};
        ::lstat(entry.path().c_str(), &info);
        std::string what = std::to_string(info.st_mode) + " ";
        if (S_ISLNK(info.st_mode)) {
            what += "-> " + fs::read_symlink(entry.path()).string();
        } else if (S_ISREG(info.st_mode)) {
            what += ReadFileText(entry.path());
        }
        state[entry.path().lexically_relative(folder).string()] = what;
    }
    return state;
}

inline mode_t ModeOf(const std::filesystem::path &path)
{
    struct stat info = {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

} // namespace ziru::test
