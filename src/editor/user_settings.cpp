// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/user_settings.h"

#include "editor/grid_zoom.h"
#include "model/file_io.h"
#include "model/user_directories.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace ziru {

namespace {

constexpr std::string_view kZoomKey = "zoom=";
constexpr std::string_view kRecentKey = "recent=";

// A path is kept only when it is non-empty and has no CR or LF, because each entry must stay on
// one "recent=" line of the file.
bool FitsOneLine(const std::string &text)
{
    return !text.empty() && text.find_first_of("\r\n") == std::string::npos;
}

} // namespace

std::string UserSettingsFile()
{
    const std::filesystem::path dir = UserConfigDirectory();
    // With no configuration directory, the empty name makes SaveUserSettings refuse to write.
    return dir.empty() ? std::string() : (dir / "editor.conf").string();
}

UserSettings LoadUserSettings(const std::string &file)
{
    UserSettings settings;
    // A file that cannot be opened reads as no lines, so the defaults come back: zoom 100 and no
    // recent files.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const std::string_view text(line);
        if (text.starts_with(kZoomKey)) {
            const std::string_view value = text.substr(kZoomKey.size());
            int zoom = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), zoom);
            // The whole value must parse, so "zoom=150x" or "zoom=" are skipped and keep the
            // default; a parsed number is clamped into the allowed zoom range.
            if (error == std::errc() && end == value.data() + value.size()) {
                settings.zoom = ClampZoom(zoom);
            }
        } else if (text.starts_with(kRecentKey) &&
                   int(settings.recentFiles.size()) < kRecentFileCount) {
            // Once kRecentFileCount entries are kept, later recent lines are ignored; a repeat of
            // a kept path is dropped, so its first (newest) occurrence wins.
            const std::string path(text.substr(kRecentKey.size()));
            if (FitsOneLine(path) &&
                std::find(settings.recentFiles.begin(), settings.recentFiles.end(), path) ==
                    settings.recentFiles.end()) {
                settings.recentFiles.push_back(path);
            }
        }
    }
    return settings;
}

bool SaveUserSettings(const std::string &file, const UserSettings &settings)
{
    if (file.empty()) {
        return false;
    }
    std::error_code error;
    // A failure to create the directory is ignored here; only the result of the write decides what
    // is returned.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    std::string text = std::string(kZoomKey) + std::to_string(settings.zoom) + "\n";
    for (const std::string &path : settings.recentFiles) {
        text += std::string(kRecentKey) + path + "\n";
    }
    return WriteFileSafely(file, text).ok();
}

void AddRecentFile(UserSettings &settings, const std::string &path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // If the absolute path cannot be formed, the path is kept as given; otherwise "a/../b.ldr"
    // under /w becomes /w/b.ldr, so one file is listed once however it was named.
    const std::string full = error ? path : absolute.lexically_normal().string();
    if (!FitsOneLine(full)) {
        return;
    }
    // Removing an existing copy first moves a reopened file to the top instead of listing it
    // twice.
    RemoveRecentFile(settings, full);
    settings.recentFiles.insert(settings.recentFiles.begin(), full);
    if (int(settings.recentFiles.size()) > kRecentFileCount) {
        settings.recentFiles.resize(std::size_t(kRecentFileCount));
    }
}

void RemoveRecentFile(UserSettings &settings, const std::string &path)
{
    std::erase(settings.recentFiles, path);
}

std::string RecentFileCaption(int position, const std::string &path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    // An ampersand of the name is doubled so the menu shows it instead of an accelerator.
    std::string shown;
    for (const char c : name) {
        shown += c;
        if (c == '&') {
            shown += '&';
        }
    }
    // Position 0 with "/p/R&D.ldr" gives "&1 R&&D.ldr", and the leading ampersand makes the digit
    // the accelerator.
    return "&" + std::to_string(position + 1) + " " + shown;
}

} // namespace ziru
