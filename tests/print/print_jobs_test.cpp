// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project.h"
#include "print/print_jobs.h"
#include "print/print_line_fields.h"
#include "print/table_printout.h"
#include "print_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace ziru;
using namespace ziru::test;

namespace {

// Paper for every layout in these tests: the 600 dpi A4 sizes from the support header, portrait
// first and landscape second.
const PrintPageSizes kA4{kA4Portrait, kA4Landscape};

// The index of a document in the window's order.
int Doc(std::string_view name)
{
    // The result is dereferenced without a null check, so only names FindPrintDocument knows may
    // be passed; an unknown name crashes the test instead of failing it.
    return FindPrintDocument(name)->index;
}

// Header texts shared by every layout in this file, so the pages of different tests differ only in
// the documents ticked.
PrintHeaderTexts Header()
{
    return {"ZIRU® Ladder Editor V2.3 Rev.B", "24-12-2026", true};
}

// A one-page table document, as the parameter editors print theirs.
void PrintSmallTable(PrintDocument &doc, const ProjectModel &, const PrintLines &)
{
    // Two columns of widths 40 and 60, a heading row and one data row; the tests below find it on
    // a single page in either orientation.
    PrintTablePage(doc, "Small Table", {{40, 60}, {{"No", "Value"}, {"1", "10"}}}, 650, 50);
}

// Gathers every text ending in ". Page" across all jobs in job and page order, so the tests read
// the running page numbers without depending on where a footer sits.
std::vector<std::string> Footers(const std::vector<PrintJob> &jobs)
{
    std::vector<std::string> footers;
    for (const PrintJob &job : jobs) {
        for (const PrintedPage &page : job.pages) {
            for (const std::string &text : TextsOf(page)) {
                if (text.ends_with(". Page")) {
                    footers.push_back(text);
                }
            }
        }
    }
    return footers;
}

// Each test gets a fresh project and its own copy of the document table, so swapping a print
// function in one test never reaches another.
class PrintJobs : public ::testing::Test
{
protected:
    std::unique_ptr<Project> project = MakeProject();
    // The window's table with two table documents that exist, one per orientation.
    std::vector<PrintDocumentEntry> documents{PrintDocumentTable().begin(),
                                              PrintDocumentTable().end()};

    // Gives one portrait document (index 1) and one landscape document (index 22) the one-page
    // table, so the page counts below do not depend on the real parameter printouts.
    void SetUp() override
    {
        documents[std::size_t(Doc("discrete-inputs"))].print = PrintSmallTable;
        documents[std::size_t(Doc("timers"))].print = PrintSmallTable;
    }
    // Lays out against the fixture's edited table; TheWholeLadderPrintsElevenPages uses the
    // overload without a table instead.
    std::vector<PrintJob> layOut(const PrintSelection &selection)
    {
        return LayOutPrintJobs(project->model, selection, kA4, Header(), documents);
    }
};

} // namespace

TEST_F(PrintJobs, TickingNothingPrintsNothing)
{
    // An empty selection gives no job at all, not one empty job.
    EXPECT_TRUE(layOut(PrintSelection{}).empty());
    // Documents without a printout print nothing either.
    documents[std::size_t(Doc("run-time-screens"))].print = nullptr;
    PrintSelection missing;
    // A ticked document whose print function is null does not open a job by itself.
    missing.tick(Doc("run-time-screens"));
    EXPECT_TRUE(layOut(missing).empty());
}

TEST_F(PrintJobs, OnlyALandscapeDocumentGivesOneLandscapeJobFromPageOne)
{
    PrintSelection selection;
    selection.tick(Doc("timers"));
    const std::vector<PrintJob> jobs = layOut(selection);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].orientation, Orientation::Landscape);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(jobs[0].pages[0].orientation, Orientation::Landscape);
    EXPECT_EQ(jobs[0].pages[0].size, kA4Landscape);
    // No portrait job comes first, so the landscape table's footer starts the count at "1. Page".
    EXPECT_EQ(Footers(jobs), std::vector<std::string>{"1. Page"});
}

TEST_F(PrintJobs, DocumentsStartOnNewPagesAndFootersCountOnIntoTheLandscapeJob)
{
    PrintSelection selection;
    selection.tick(Doc("timers"));
    selection.tick(Doc("discrete-inputs"));
    selection.tick(Doc("ladder"));
    selection.lines = {10, 60}; // three pages
    const std::vector<PrintJob> jobs = layOut(selection);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].orientation, Orientation::Portrait);
    ASSERT_EQ(jobs[0].pages.size(), 4u); // the diagram, then the table on a page of its own
    // "58" appears on the third diagram page but not on the table page, which shows the table did
    // not share the diagram's last page.
    EXPECT_EQ(FindText(jobs[0].pages[2], "58").utf8, "58");
    EXPECT_EQ(FindText(jobs[0].pages[3], "Small Table").utf8, "Small Table");
    // FindText returns an empty item when nothing matches, so an empty utf8 proves "58" is absent
    // here.
    EXPECT_EQ(FindText(jobs[0].pages[3], "58").utf8, "");
    EXPECT_EQ(jobs[1].orientation, Orientation::Landscape);
    ASSERT_EQ(jobs[1].pages.size(), 1u);
    EXPECT_EQ(Footers(jobs),
              (std::vector<std::string>{"1. Page", "2. Page", "3. Page", "4. Page", "5. Page"}));
    // Each document lays out with its own fresh metrics on its job's paper.
    EXPECT_EQ(FindText(jobs[1].pages[0], "5. Page").font.height, -81);
}

TEST_F(PrintJobs, TheWholeLadderPrintsElevenPages)
{
    PrintSelection selection;
    selection.tick(Doc("ladder"));
    // No table argument, so the built-in printouts are used, with the line range a fresh selection
    // holds.
    const std::vector<PrintJob> jobs = LayOutPrintJobs(project->model, selection, kA4, Header());
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages.size(), 11u);
    EXPECT_EQ(Footers(jobs).back(), "11. Page");
}

// The print window's documents come from the table registry's pages, ordered by their
// print places; the order, the names and the captions are the window's own.
TEST(PrintDocuments, TheWindowsBoxesInOrderWithNamesAndCaptions)
{
    // An entry's index selects its expected name here: the 22 portrait documents take indexes 0 to
    // 21 and the six landscape ones 22 to 27.
    const char *const order[] = {
        "ladder", "discrete-inputs", "discrete-outputs", "auxiliaries", "timer-ticks", "counters",
        "counter-comparator-presets", "fast-counters", "sma-inputs", "sma-outputs", "smb-inputs",
        "smb-outputs", "keys", "analog-inputs", "analog-comparator-presets",
        "analog-comparator-hysteresis", "system-flags", "menu-design", "password-flags",
        "configuration-flags", "weekly-alarms", "yearly-alarms",
        // landscape
        "timers", "counter-comparators", "sma-table", "smb-table", "analog-comparators",
        "run-time-screens"};
    const auto table = PrintDocumentTable();
    // With the address check in the loop, this pins each entry's index to its own position in the
    // table.
    ASSERT_EQ(table.size(), std::size(order));
    std::set<std::string_view> boxes;
    for (const PrintDocumentEntry &entry : table) {
        SCOPED_TRACE(entry.checkBox);
        EXPECT_EQ(entry.name, order[entry.index]);
        EXPECT_EQ(&table[std::size_t(entry.index)], &entry);
        // set::insert reports false for a repeat, so every check-box name must be unique.
        EXPECT_TRUE(boxes.insert(entry.checkBox).second);
        EXPECT_EQ(FindPrintDocument(entry.name), &entry);
        EXPECT_EQ(entry.orientation == Orientation::Landscape, entry.index >= 22);
        EXPECT_TRUE(entry.printable());
        EXPECT_FALSE(PrintDocumentCaption(entry, true).empty());
        EXPECT_FALSE(PrintDocumentCaption(entry, false).empty());
    }
    EXPECT_EQ(FindPrintDocument("nonsense"), nullptr);
    // A second name resolves to the same entry as the document's own name.
    EXPECT_EQ(FindPrintDocument("config-flags"), FindPrintDocument("configuration-flags"))
        << "a page's `ziru show` name names its document too";

    struct Row
    {
        const char *name;
        const char *english;
        const char *turkish;
    };
    // Turkish captions are compared only where a row gives one; the loop above already requires
    // both captions to be non-empty.
    const Row rows[] = {
        {"ladder", "Ladder Diagram", "\"Ladder\" Diyagram"},
        {"counter-comparator-presets", "Counter Comparator Parameters - Comparator Presets",
         "Sayıcı Karşılaştırıcı Ayarları - Karşılaştırıcı Preset Değerleri"},
        {"smb-outputs", "State Machine B - Sm_B Outputs", nullptr},
        {"analog-comparator-hysteresis",
         "Analog Comparator Parameters - Comparator Hysteresis Values", nullptr},
        {"analog-comparators", "Analog Comparator Parameters - Comparator Table", nullptr},
        {"configuration-flags", "Configuration Flags", "Konfigürasyon Kontakları"},
        {"sma-table", "State Machine A - Sm_A Table", nullptr},
        {"timers", "Timers", "Zaman Röleleri"},
        {"password-flags", "Special Password Flags", nullptr},
        {"run-time-screens", "Run Time Screens", nullptr},
    };
    for (const Row &row : rows) {
        const PrintDocumentEntry &entry = *FindPrintDocument(row.name);
        EXPECT_EQ(PrintDocumentCaption(entry, true), row.english);
        if (row.turkish) {
            EXPECT_EQ(PrintDocumentCaption(entry, false), row.turkish);
        }
    }
}

TEST(PrintTexts, JobTitleAndDate)
{
    // The cases show the fifth character becoming one blank whether it is ASCII (E), the two-byte
    // ®, or a lone lead byte, while texts of four characters or fewer pass through unchanged.
    EXPECT_EQ(PrintJobTitle("ZIRU® Ladder Editor V2.3 Rev.B - a.ldr"),
              "ZIRU  Ladder Editor V2.3 Rev.B - a.ldr");
    EXPECT_EQ(PrintJobTitle("ABCDEFG"), "ABCD FG");
    EXPECT_EQ(PrintJobTitle("ABCD"), "ABCD");
    EXPECT_EQ(PrintJobTitle(""), "");
    EXPECT_EQ(PrintJobTitle("ABCD\xE2"), "ABCD "); // a cut sequence stays inside the text
    // Day and month are zero-padded to two digits, in day-month-year order.
    EXPECT_EQ(PrintDateText(7, 3, 2026), "07-03-2026");
    EXPECT_EQ(PrintDateText(31, 12, 1999), "31-12-1999");
}

TEST(PrintLineFields, StartAndEndFollowTheirRules)
{
    struct Row
    {
        const char *name;
        bool startField;
        const char *text;
        PrintLines before;
        bool accepted;
        PrintLines after;
    };
    // Rows show the accepted range 1 to 256 and at most three characters; a refused text leaves
    // both lines unchanged, while an accepted start above the end raises the end and an accepted
    // end below the start lowers the start.
    const Row rows[] = {
        {"a start inside the range", true, "40", {1, 256}, true, {40, 256}},
        {"a start above the end raises the end", true, "120", {1, 100}, true, {120, 120}},
        {"start 300 keeps the old start", true, "300", {5, 80}, false, {5, 80}},
        {"start 0 is refused", true, "0", {5, 80}, false, {5, 80}},
        {"an empty start counts as 0", true, "", {5, 80}, false, {5, 80}},
        {"blanks read as zeros", true, "1 5", {1, 256}, true, {105, 256}},
        {"end 50 with start 100 sets both to 50", false, "50", {100, 200}, true, {50, 50}},
        {"an end inside the range", false, "256", {3, 4}, true, {3, 256}},
        {"end 257 is refused", false, "257", {3, 4}, false, {3, 4}},
        {"letters are refused", false, "1a", {3, 4}, false, {3, 4}},
        {"more than three digits are refused", false, "0100", {3, 4}, false, {3, 4}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        PrintLines lines = row.before;
        // The row's flag chooses which field is left, and both calls edit the same pair in place.
        const bool accepted = row.startField ? LeaveStartLineField(lines, row.text)
                                             : LeaveEndLineField(lines, row.text);
        EXPECT_EQ(accepted, row.accepted);
        EXPECT_EQ(lines.startLine, row.after.startLine);
        EXPECT_EQ(lines.endLine, row.after.endLine);
    }
}
