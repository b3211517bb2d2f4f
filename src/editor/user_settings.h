// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The editor's settings of one user, never of a project: the ladder grid's zoom and the
// recent files. They live in the user's configuration directory (editor.conf beside
// calibration.conf), one "key=value" a line:
//
//     zoom=150
//     recent=/home/ayse/plant.ldr      (newest first, at most kRecentFileCount lines)
//
// Unknown keys and bad values are skipped when read, so an older or newer editor's file
// does no harm. A change is read, modified and written back at once (through the one safe
// writer, file_io.h), so two editors open at the same time keep each other's files.
namespace ziru {

constexpr int kRecentFileCount = 8;

struct UserSettings
{
    int zoom = 100; // percent, kZoomMinimum..kZoomMaximum (grid_zoom.h)
    std::vector<std::string> recentFiles;
    friend bool operator==(const UserSettings &, const UserSettings &) = default;
};

// "<configuration directory>/editor.conf"; empty when there is no such directory.
std::string UserSettingsFile();

UserSettings LoadUserSettings(const std::string &file);
// Creates the directory when needed; false when the file cannot be written.
bool SaveUserSettings(const std::string &file, const UserSettings &settings);

// A project opened or saved under `path` goes to the top of the list (absolute, once); the
// list keeps the newest kRecentFileCount. A path that one line cannot hold is left out.
void AddRecentFile(UserSettings &settings, const std::string &path);
void RemoveRecentFile(UserSettings &settings, const std::string &path);

// The menu item of the list's entry `position` (0-based): "&1 plant.ldr".
std::string RecentFileCaption(int position, const std::string &path);

} // namespace ziru
