// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project.h"
#include "print/print_jobs.h"
#include "print_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// The clock alarm printouts: eight tables one under another on one page, each under the
// editor's title and its tab caption, without the charts.
namespace {

using namespace ziru;
using namespace ziru::test;

// Ticks only the named document, lays it out with the given paper as the portrait size and A4
// landscape as the landscape size, and returns the pages of the single job it expects; an empty
// vector comes back when no job was made, after the count check has already failed.
std::vector<PrintedPage> Pages(const ProjectModel &model, std::string_view name, PageSize size)
{
    PrintSelection selection;
    selection.tick(FindPrintDocument(name)->index);
    std::vector<PrintJob> jobs =
        LayOutPrintJobs(model, selection, {size, kA4Landscape},
                        {"ZIRU® Ladder Editor V2.3 Rev.B", "24-12-2026", true});
    EXPECT_EQ(jobs.size(), 1u);
    return jobs.empty() ? std::vector<PrintedPage>{} : jobs.front().pages;
}

// Counts exact matches, so a text that is only part of a longer string is not counted.
int Count(const std::vector<std::string> &texts, const std::string &text)
{
    return int(std::count(texts.begin(), texts.end(), text));
}

TEST(AlarmPrintouts, EightTablesUnderTheirTitlesOnOnePage)
{
    auto project = MakeProject();
    ProjectModel &model = project->model;
    model.Language = 0;
    // These edits give printed cells the test can find: 8 * 60 = 480 minutes should read "08:00"
    // in the third weekly alarm, and month 1 should read "Ocak" in the eighth yearly alarm once
    // the language is Turkish.
    model.WeeklyAlarms[2].Channels[1].OnEnabled = 1;
    model.WeeklyAlarms[2].Channels[1].OnTime = 8 * 60;
    model.YearlyAlarms[7].Channels[0].OnMonth = 1;
    // The same checks run on A4 and Letter portrait, so all eight tables must fit on one page of
    // either paper.
    for (const PageSize size : {kA4Portrait, kLetterPortrait}) {
        const auto weekly = Pages(model, "weekly-alarms", size);
        ASSERT_EQ(weekly.size(), 1u);
        const std::vector<std::string> texts = TextsOf(weekly[0]);
        for (int n = 1; n <= 8; ++n) {
            EXPECT_EQ(Count(texts, "Weekly Alarms - RTCWA" + std::to_string(n)), 1) << n;
        }
        // Each of the eight tables has its own header row, so each header text appears eight
        // times.
        EXPECT_EQ(Count(texts, "Channel No"), 8);
        EXPECT_EQ(Count(texts, "08:00"), 1);
        // Weekday names would only come from the chart, so their absence shows the chart is left
        // out.
        EXPECT_EQ(Count(texts, "Monday"), 0) << "the chart is not printed";
        EXPECT_EQ(Count(texts, "1. Page"), 1);
        // The titles go down the page in the alarms' order, each above its table.
        EXPECT_LT(FindText(weekly[0], "Weekly Alarms - RTCWA1").y,
                  FindText(weekly[0], "Weekly Alarms - RTCWA8").y);
        // The last table's title still lies above the footer, so nothing spills past the page
        // number.
        EXPECT_LT(FindText(weekly[0], "Weekly Alarms - RTCWA8").y,
                  FindText(weekly[0], "1. Page").y);
    }
    // Language 1 switches the titles and cells to Turkish; the footer stays "1. Page" because the
    // header texts passed to the job say English.
    model.Language = 1;
    const auto yearly = Pages(model, "yearly-alarms", kA4Portrait);
    ASSERT_EQ(yearly.size(), 1u);
    const std::vector<std::string> texts = TextsOf(yearly[0]);
    EXPECT_EQ(Count(texts, "Yıllık Alarmlar - RTCYA8"), 1);
    EXPECT_EQ(Count(texts, "Ocak"), 1);
    // One "Kapatma Yılı" header per table, eight in all.
    EXPECT_EQ(Count(texts, "Kapatma Yılı"), 8);
}

} // namespace
