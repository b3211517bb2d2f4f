// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/grid_layout.h"
#include "editor/grid_zoom.h"
#include "editor/user_settings.h"

#include "support/file_bytes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace ziru;

// Each row gives a start zoom and the results of one step in and one step out; at 50 and 300 a
// step toward the limit stays put.
TEST(GridZoom, StepsStopAtTheEndsOfTheRange)
{
    struct Row
    {
        int from;
        int in;
        int out;
    };
    const Row rows[] = {
        {100, 110, 90},  {50, 67, 50},    {300, 300, 250},
        {67, 75, 50},    {120, 125, 110}, // between steps: to the nearer step in each direction
        {10, 67, 50},                     // below the range: as from 50
        {999, 300, 250},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(ZoomInStep(row.from), row.in) << row.from;
        EXPECT_EQ(ZoomOutStep(row.from), row.out) << row.from;
    }
    // Fit Width: the five contacts, links, coil and the comment at its nominal width.
    const int content = kFixedColumnsWidth + kCommentColumnNominal;
    EXPECT_EQ(FitWidthZoom(content), 100);
    EXPECT_EQ(FitWidthZoom(2 * content + 1), 200);
    EXPECT_EQ(FitWidthZoom(content * 3 / 2 - 1), 149);
    EXPECT_EQ(FitWidthZoom(100), kZoomMinimum);
    EXPECT_EQ(FitWidthZoom(-5), kZoomMinimum);
    EXPECT_EQ(FitWidthZoom(1 << 20), kZoomMaximum);
}

// After ten adds, only kRecentFileCount (eight) remain, newest first, so p10 leads and p1 and p2
// have been dropped.
TEST(RecentFiles, NewestFirstOncePerFileAndAtMostEight)
{
    UserSettings settings;
    for (int i = 1; i <= 10; ++i) {
        AddRecentFile(settings, "/work/p" + std::to_string(i) + ".ldr");
    }
    ASSERT_EQ(settings.recentFiles.size(), std::size_t(kRecentFileCount));
    EXPECT_EQ(settings.recentFiles.front(), "/work/p10.ldr");
    EXPECT_EQ(settings.recentFiles.back(), "/work/p3.ldr");

    // The path is normalised before comparing, so it matches the existing p5 entry, which moves to
    // the front without adding a duplicate.
    AddRecentFile(settings, "/work/sub/../p5.ldr"); // the same file, spelt otherwise
    EXPECT_EQ(settings.recentFiles.front(), "/work/p5.ldr");
    EXPECT_EQ(std::count(settings.recentFiles.begin(), settings.recentFiles.end(), "/work/p5.ldr"),
              1);
    EXPECT_EQ(settings.recentFiles.size(), std::size_t(kRecentFileCount));

    AddRecentFile(settings, "relative.ldr"); // recorded with its full path
    EXPECT_TRUE(settings.recentFiles.front().starts_with("/"));
    const std::vector<std::string> before = settings.recentFiles;
    AddRecentFile(settings, "/work/two\nlines.ldr"); // one line of the file cannot hold it
    EXPECT_EQ(settings.recentFiles, before);

    // Removing p5 drops exactly one entry.
    RemoveRecentFile(settings, "/work/p5.ldr");
    EXPECT_EQ(settings.recentFiles.size(), before.size() - 1);
    // A caption is "&" with the 1-based position and the file name only, with any "&" in the name
    // doubled.
    EXPECT_EQ(RecentFileCaption(0, "/work/plant.ldr"), "&1 plant.ldr");
    EXPECT_EQ(RecentFileCaption(7, "/work/a&b.ldr"), "&8 a&&b.ldr");
}

TEST(UserSettingsFile, RoundTripAndForgivingReads)
{
    // Loading a missing file gives the defaults.
    test::TempDir dir("user_settings");
    const std::string file = (dir.path() / "nested" / "editor.conf").string();
    EXPECT_EQ(LoadUserSettings(file), UserSettings{}) << "a missing file gives the defaults";

    UserSettings settings;
    settings.zoom = 175;
    AddRecentFile(settings, "/a/one.ldr");
    AddRecentFile(settings, "/a/two.ldr");
    // The file holds one key=value line per setting, with recent files newest first.
    ASSERT_TRUE(SaveUserSettings(file, settings)); // makes the directory
    EXPECT_EQ(LoadUserSettings(file), settings);
    EXPECT_EQ(test::ReadFileText(file), "zoom=175\nrecent=/a/two.ldr\nrecent=/a/one.ldr\n");

    // Unreadable zoom values are skipped and out-of-range ones clamped; unknown keys, empty recent
    // entries and blank lines are ignored, and a repeated path is kept once.
    std::ofstream(file) << "zoom=12x\nzoom=999\ncolour=blue\nrecent=\nrecent=/b.ldr\n"
                           "recent=/b.ldr\n\n";
    const UserSettings read = LoadUserSettings(file);
    EXPECT_EQ(read.zoom, kZoomMaximum); // the bad value skipped, the large one clamped
    EXPECT_EQ(read.recentFiles, std::vector<std::string>{"/b.ldr"});
    // Saving to an empty path fails.
    EXPECT_FALSE(SaveUserSettings("", settings));
}
