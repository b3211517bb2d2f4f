// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project.h"
#include "print/print_jobs.h"
#include "print_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// The parameter tables' printouts: each prints its window's grid under its title, in
// the project's language.
namespace {

using namespace ziru;
using namespace ziru::test;

// Lays out the single ticked document and gathers the texts of every page of every job in order,
// so a table that runs onto further pages is searched whole.
std::vector<std::string> PrintedTexts(const ProjectModel &model, std::string_view name)
{
    PrintSelection selection;
    selection.tick(FindPrintDocument(name)->index);
    const std::vector<PrintJob> jobs =
        LayOutPrintJobs(model, selection, {kA4Portrait, kA4Landscape},
                        {"ZIRU® Ladder Editor V2.3 Rev.B", "24-12-2026", true});
    std::vector<std::string> texts;
    for (const PrintJob &job : jobs) {
        for (const PrintedPage &page : job.pages) {
            const std::vector<std::string> pageTexts = TextsOf(page);
            texts.insert(texts.end(), pageTexts.begin(), pageTexts.end());
        }
    }
    return texts;
}

// An exact match against whole texts, not a substring search.
bool Holds(const std::vector<std::string> &texts, const std::string &text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(ParameterPrintouts, EveryTablePrintsItsTitleHeadersAndRows)
{
    struct Case
    {
        const char *name;
        const char *title;
        // Besides the title, each case names a few header, row and value texts; some come from the
        // model edits below.
        std::vector<std::string> cells; // texts that must be on the pages
    };
    const Case cases[] = {
        {"discrete-inputs", "Discrete Input Settings", {"FtON", "DIn28", "0.25"}},
        {"keys", "Front Panel F Keys", {"FtOFF", "Key3"}},
        {"discrete-outputs", "Discrete Output Notes", {"DQ20", "Comment"}},
        {"auxiliaries", "Auxiliary Relay Settings", {"Aux48", "Retentive"}},
        {"timer-ticks", "Timer Tick Notes", {"TmrTick2"}},
        {"system-flags", "System Settings", {"ErrRTC", "PowerONRst"}},
        {"configuration-flags", "Configuration Flags Power On Values", {"CfgFlg4", "OFF"}},
        {"password-flags", "Settings for Special Password Flags", {"Pswd1", "D41A"}},
        {"timers", "Timer Parameters", {"Tmr32", "tA.Max.", "A:ON delay", "---.-", "Pump"}},
        {"counters", "Counter Parameters", {"Cnt32", "Max.SET", "65535"}},
        {"fast-counters", "Fast Input Counter Parameters", {"FstCnt2", "15"}},
        {"counter-comparators",
         "Counter Comparator Parameters - Comparator Table",
         {"CntCmp32", "Param.A No", "-20", "CntPrst", "<>, !="}},
        {"counter-comparator-presets",
         "Counter Comparator Parameters - Comparator Presets",
         {"CntCmpPrst32", "Max.SET", "65535"}},
        {"analog-inputs",
         "0 - 10V Analog Input Parameters",
         {"An10VIn4", "10V Reading Value", "-999", "# . #"}},
        {"analog-comparators",
         "Analog Comparator Parameters - Comparator Table",
         {"AnCmp16", "AnCmpHys No", "(-) Hys", "AnCmpHys2", "---", "02.5"}},
        {"analog-comparator-presets",
         "Analog Comparator Parameters - Comparator Presets",
         {"AnCmpPrst16", "Preset", "1000"}},
        {"analog-comparator-hysteresis",
         "Analog Comparator Parameters - Comparator Hysteresis Values",
         {"AnCmpHys16", "Hysteresis", "250"}},
        {"sma-table", "State Machine A - Sm_A Table", {"1 (Rst)", "48", "C2 Next", "PLS"}},
        {"sma-inputs", "State Machine A - Sm_A Inputs", {"SmARst", "SmAIn16"}},
        {"sma-outputs", "State Machine A - Sm_A Outputs", {"SmAQ16"}},
        {"smb-table", "State Machine B - Sm_B Table", {"2 (Jmp)", "t.Max."}},
        {"smb-inputs", "State Machine B - Sm_B Inputs", {"SmBEn"}},
        {"smb-outputs", "State Machine B - Sm_B Outputs", {"SmBQ1"}},
    };
    auto project = MakeProject();
    ProjectModel &model = project->model;
    model.Language = 0;
    // Each edit makes one case print a value the defaults would not: for example FilterOn 25 gives
    // the "0.25" cell and the timer comment gives "Pump".
    model.DiscreteInputs[0].FilterOn = 25;
    model.Timers[2].LadderComment.assign("Pump");
    // The offset, parameter type and operator together give the "-20", "CntPrst" and "<>, !="
    // cells of the comparator table.
    model.CounterComparators[3].Offset = -20;
    model.CounterComparators[3].ParamAType = 1;
    model.CounterComparators[3].Operator = 3;
    model.AnalogInputs[3].Reading10V = -999;
    model.AnalogInputs[3].LCDFormat = 1;
    model.AnalogComparators[4].Operator = 7;
    model.AnalogComparators[4].HysNo = 2;
    model.AnalogComparators[4].FilterOn = 25;
    model.StateMachines.StatesA[4].Q[0] = 2;
    // Each case lays out its own job from the same edited model.
    for (const Case &c : cases) {
        const std::vector<std::string> texts = PrintedTexts(model, c.name);
        EXPECT_TRUE(Holds(texts, c.title)) << c.title;
        for (const std::string &cell : c.cells) {
            EXPECT_TRUE(Holds(texts, cell)) << c.title << ": " << cell;
        }
    }
}

TEST(ParameterPrintouts, ScreensPrintInLandscapeAndTheMenuLevelsInPortrait)
{
    auto project = MakeProject();
    ProjectModel &model = project->model;
    model.Language = 0;
    // The literal is split because "\xB0C" would be read as a single hex escape; the byte is the
    // code page 1254 degree sign, which the printout must print as "°".
    model.page(32, 2).Line2.assign("Oven 1\xB0"
                                   "C");
    // Gives a level-3 menu entry a type and parameter so a named parameter entry, "AnIn3 Offset",
    // is printed.
    model.MenuItems[2][0].EndMark = 0;
    model.MenuItems[2][0].ItemType = 10;
    model.MenuItems[2][0].ParamNo = 3;
    const struct
    {
        const char *name;
        Orientation orientation;
        std::size_t pages;
        std::vector<std::string> texts;
    } cases[] = {
        {"run-time-screens",
         Orientation::Landscape,
         0,
         {"Run Time Screens", "SubScr.No", "Scr0", "Scr32", "Oven 1°C", "3 sec."}},
        {"menu-design",
         Orientation::Portrait,
         3,
         {"Menu Design - Level-1", "Menu Design - Level-3", "Password: Yes", "Password: No",
          "AnIn3 Offset", "32 - End"}},
    };
    for (const auto &c : cases) {
        PrintSelection selection;
        selection.tick(FindPrintDocument(c.name)->index);
        const std::vector<PrintJob> jobs =
            LayOutPrintJobs(model, selection, {kA4Portrait, kA4Landscape}, {"ZIRU", "", true});
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].orientation, c.orientation);
        // A page count of 0 leaves the count unchecked; the menu design must give each of its
        // three levels its own page.
        if (c.pages != 0) {
            EXPECT_EQ(jobs[0].pages.size(), c.pages) << "each level starts a page";
        }
        // The texts come from a second layout of the same selection, which must hold the same
        // content.
        const std::vector<std::string> texts = PrintedTexts(model, c.name);
        for (const std::string &text : c.texts) {
            EXPECT_TRUE(Holds(texts, text)) << text;
        }
    }
}

TEST(ParameterPrintouts, PrintInTheProjectsLanguage)
{
    // No language is set, so the texts must come out in the new project's Turkish.
    auto project = MakeProject(); // a new project is Turkish
    const std::vector<std::string> texts = PrintedTexts(project->model, "timers");
    EXPECT_TRUE(Holds(texts, "Zaman Rölesi Ayarları"));
    EXPECT_TRUE(Holds(texts, "tA.Mak."));
    EXPECT_TRUE(Holds(texts, "A:ON ile gecikme"));
    EXPECT_TRUE(Holds(texts, "Yok"));
}

} // namespace
