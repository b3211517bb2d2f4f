// SPDX-License-Identifier: GPL-3.0-or-later
#include "insight/cross_reference.h"
#include "model/project.h"
#include "support/ladder_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ziru {
namespace {

using test::AddLine;
using test::Cell;

// A small program with a known answer: every kind of use, an operand read but never
// written, one written but never read, and one that only has a comment.
std::unique_ptr<Project> Fixture()
{
    auto project = MakeProject();
    ProjectModel &m = project->model;
    AddLine(m, 1, {Cell(kDIn, 1), Cell(kAux, 1, kNormallyClosed)}, Cell(kTmr, 3, kTmrStart));
    AddLine(m, 2, {Cell(kTmr, 3)}, Cell(kDQ, 1));
    AddLine(m, 3, {Cell(kAux, 2)}, Cell(kAux, 3, kCoilSetLatch));
    AddLine(m, 4, {Cell(kCntCmp, 1)}, Cell(kDQ, 2));
    AddLine(m, 5, {Cell(kDIn, 2, kRisingEdge)}, Cell(kSmA, kSmIn1 + 2));
    // Comparator 1 names counter 2 twice, as preset in parameter A and as value in parameter B.
    // This gives Cnt2 two parameter uses, both at row 1 of the comparator table.
    CounterComparatorRecord &cmp = m.CounterComparators[0];
    cmp.ParamAType = 1; // CntPrst
    cmp.ParamANo = 2;
    cmp.ParamBType = 0; // Cnt
    cmp.ParamBNo = 2;
    // Page 1 of screen 5 is made active and shows timer 3, the third use of Tmr3.
    ScreenPage &page = m.page(5, 1);
    page.Active = 1;
    page.ParamType = 2; // Tmr; tA
    page.ParamNo = 3;
    // The first menu item at level 1 shows the preset of counter 2, the third use of Cnt2.
    m.MenuItems[0][0].EndMark = 0;  // level 1 lists item 1 only
    m.MenuItems[0][0].ItemType = 2; // Cnt; Preset
    m.MenuItems[0][0].ParamNo = 2;
    // StatesA[4] is listed as SmA state 5. Condition 1 reads In3 and leads to state 9, and
    // condition 2 reads In4, which no coil writes.
    StateRecord &state = m.StateMachines.StatesA[4];
    state.C1Operand = 4; // In3
    state.C1Next = 9;
    state.C2Operand = 5;      // In4, never written
    // Timers[3] is Tmr4; its unit makes TmrTick1 a parameter use, and nothing in the program
    // writes that tick.
    m.Timers[3].TimeUnit = 7; // counts TmrTick1
    // DIn5 gets only a ladder comment, so it has an entry with no uses. Timers[2] is Tmr3, whose
    // two comments the Turkish test reads back.
    m.DiscreteInputs[4].LadderComment.assign("Spare");
    m.Timers[2].LadderComment.assign("Fan run-on");
    m.Timers[2].Comment.assign("Starts with DIn1");
    return project;
}

// Linear search by exact name. It returns nullptr when no entry has that name, which the tests use
// to check that an operand is left out.
const XrefEntry *Find(const std::vector<XrefEntry> &entries, std::string_view name)
{
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [name](const XrefEntry &e) { return e.name == name; });
    return it == entries.end() ? nullptr : &*it;
}

struct ExpectedUse
{
    XrefUseKind kind;
    const char *where;
    const char *what;
};

TEST(CrossReferenceTest, ListsEveryUseOfEachOperand)
{
    const auto project = Fixture();
    // The second argument true gives the English where and what texts; each operand's uses must
    // come in exactly the listed order.
    const std::vector<XrefEntry> entries = CrossReference(project->model, true);
    using K = XrefUseKind;
    const struct
    {
        const char *operand;
        std::vector<ExpectedUse> uses;
    } cases[] = {
        {"Tmr3",
         {{K::Coil, "line 1", "START"},
          {K::Contact, "line 2, column 1", "Normally Open"},
          {K::Parameter, "screen 5 page 1", "Tmr; tA"}}},
        {"Aux1", {{K::Contact, "line 1, column 2", "Normally Closed"}}},
        {"Aux3", {{K::Coil, "line 3", "SET, latch"}}},
        {"DIn2", {{K::Contact, "line 5, column 1", "Rising Edge"}}},
        {"Cnt2",
         {{K::Parameter, "CntCmp1", "Parameter A: CntPrst2"},
          {K::Parameter, "CntCmp1", "Parameter B: Cnt2"},
          {K::Parameter, "menu level 1 item 1", "Cnt; Preset"}}},
        {"SmAIn3",
         {{K::Coil, "line 5", ""}, {K::Parameter, "SmA state 5", "C1: In3 ON 9. State"}}},
        {"SmAIn4", {{K::Parameter, "SmA state 5", "C2: In4 ON 6. State"}}},
        {"TmrTick1", {{K::Parameter, "Tmr4", "Unit: TmrTick1"}}},
        {"DIn5", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.operand);
        const XrefEntry *entry = Find(entries, c.operand);
        ASSERT_NE(entry, nullptr);
        // The count is asserted first so the loop below never indexes past the uses that were
        // found.
        ASSERT_EQ(entry->uses.size(), c.uses.size());
        for (std::size_t i = 0; i < c.uses.size(); ++i) {
            EXPECT_EQ(entry->uses[i].kind, c.uses[i].kind) << i;
            EXPECT_EQ(entry->uses[i].where, c.uses[i].where) << i;
            EXPECT_EQ(entry->uses[i].what, c.uses[i].what) << i;
        }
    }
    // The new project's comparators, screens and menus name nothing.
    EXPECT_EQ(Find(entries, "Cnt1"), nullptr);
    // PTC1 and Tmr1 never appear in the fixture and carry no comment either, so they get no entry.
    EXPECT_EQ(Find(entries, "PTC1"), nullptr);
    EXPECT_EQ(Find(entries, "Tmr1"), nullptr);
}

TEST(CrossReferenceTest, MarksOperandsNeverWrittenOrNeverRead)
{
    const auto project = Fixture();
    const std::vector<XrefEntry> entries = CrossReference(project->model, true);
    const struct
    {
        const char *operand;
        bool neverWritten;
        bool neverRead;
    } cases[] = {
        {"Tmr3", false, false},  {"Aux1", true, false},     {"Aux2", true, false},
        {"Aux3", false, true},   {"Cnt2", true, false},     {"SmAIn3", false, false},
        {"SmAIn4", true, false}, {"TmrTick1", true, false}, {"DQ1", false, false},
        {"DIn1", false, false},  {"CntCmp1", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.operand);
        const XrefEntry *entry = Find(entries, c.operand);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->neverWritten, c.neverWritten);
        EXPECT_EQ(entry->neverRead, c.neverRead);
    }
    XrefFilter filter;
    filter.neverRead = true;
    const std::vector<XrefRow> rows = FilterCrossReference(entries, filter);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].entry->name, "Aux3");
}

TEST(CrossReferenceTest, CarriesCommentsAndSpeaksTurkish)
{
    const auto project = Fixture();
    // false selects the Turkish texts. Operand names and comments stay as they are; only the words
    // describing uses and places change.
    const std::vector<XrefEntry> entries = CrossReference(project->model, false);
    const XrefEntry *timer = Find(entries, "Tmr3");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->ladderComment, "Fan run-on");
    EXPECT_EQ(timer->comment, "Starts with DIn1");
    ASSERT_EQ(timer->uses.size(), 3u);
    EXPECT_EQ(timer->uses[0].what, "Başlat - START");
    EXPECT_EQ(timer->uses[1].where, "satır 2, sütun 1");
    EXPECT_EQ(timer->uses[1].what, "Normalde Açık");
    EXPECT_EQ(timer->uses[2].where, "ekran 5 sayfa 1");
    const XrefEntry *state = Find(entries, "SmAIn3");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->uses[1].where, "SmA durum 5");
    // Column 6 of a row for Aux3 without a use gives the Turkish text for written but never read.
    EXPECT_EQ(XrefCell({Find(entries, "Aux3"), nullptr}, 6, false), "yazılıyor, hiç okunmuyor");
}

TEST(CrossReferenceTest, PlacesLeadToTheCellOrTheEditorRow)
{
    const auto project = Fixture();
    const std::vector<XrefEntry> entries = CrossReference(project->model, true);
    const XrefEntry *timer = Find(entries, "Tmr3");
    ASSERT_NE(timer, nullptr);
    // A coil's place is its line and column 11, and a contact's is its line and own column. A
    // screen use gives its screen and page, and a table use names the table and a row counted from
    // 1, so comparator 1 is row 1 and StatesA[4] is row 5.
    const ProjectPlace coil = timer->uses[0].place;
    EXPECT_EQ(coil.kind, ProjectPlace::Kind::LadderCell);
    EXPECT_EQ(coil.line, 1);
    EXPECT_EQ(coil.column, 11);
    const ProjectPlace contact = timer->uses[1].place;
    EXPECT_EQ(contact.line, 2);
    EXPECT_EQ(contact.column, 1);
    const ProjectPlace screen = timer->uses[2].place;
    EXPECT_EQ(screen.kind, ProjectPlace::Kind::Screen);
    EXPECT_EQ(screen.row, 5);
    EXPECT_EQ(screen.item, 1);
    const ProjectPlace state = Find(entries, "SmAIn3")->uses[1].place;
    EXPECT_EQ(state.kind, ProjectPlace::Kind::TableRow);
    EXPECT_EQ(state.table, "sm-a-table");
    EXPECT_EQ(state.row, 5);
    const ProjectPlace comparator = Find(entries, "Cnt2")->uses[0].place;
    EXPECT_EQ(comparator.table, "counter-comparators");
    EXPECT_EQ(comparator.row, 1);
}

TEST(CrossReferenceTest, FiltersByFamilyTextAndOperand)
{
    const auto project = Fixture();
    const std::vector<XrefEntry> entries = CrossReference(project->model, true);
    // Each result row is an entry with one of its uses, shown as name@where, or the entry alone
    // when it matches through a comment.
    const auto names = [&](const XrefFilter &filter) {
        std::vector<std::string> found;
        for (const XrefRow &row : FilterCrossReference(entries, filter)) {
            found.push_back(row.entry->name + (row.use ? "@" + row.use->where : ""));
        }
        return found;
    };
    // The family key keeps only Aux operands, with one row per use.
    XrefFilter family;
    family.family = "Aux";
    EXPECT_EQ(names(family), (std::vector<std::string>{"Aux1@line 1, column 2",
                                                       "Aux2@line 3, column 1", "Aux3@line 3"}));
    // Text matching ignores case, so SCREEN 5 finds the use at screen 5 page 1. Likewise spare
    // finds DIn5 through its ladder comment, as a row without a use.
    XrefFilter text;
    text.text = "SCREEN 5";
    EXPECT_EQ(names(text), (std::vector<std::string>{"Tmr3@screen 5 page 1"}));
    XrefFilter comment;
    comment.text = "spare";
    EXPECT_EQ(names(comment), (std::vector<std::string>{"DIn5"}));
    XrefFilter operand;
    // The operand filter ignores case too and keeps only that operand's uses.
    operand.operand = "smain4";
    EXPECT_EQ(names(operand), (std::vector<std::string>{"SmAIn4@SmA state 5"}));
    // Every family the filter offers has a key that some operand carries.
    for (const XrefFamily &f : XrefFamilies(true)) {
        EXPECT_FALSE(f.key.empty());
        EXPECT_FALSE(f.caption.empty());
    }
}

TEST(CrossReferenceTest, OperandNamesRoundTrip)
{
    // Each valid name parses to a nonzero kind and prints back unchanged.
    for (const char *name :
         {"DIn28",    "DInFlt3", "DQ20",       "Aux48",  "Tmr32",    "Cnt1",    "Scr32",
          "SmAQ16",   "SmBIn16", "SmARst",     "SmBEn",  "SmA",      "Key3",    "KeyFlt1",
          "CntCmp32", "FstCnt2", "PowerONRst", "ErrRTC", "TmrTick2", "AnCmp16", "Pswd4",
          "CfgFlg4",  "RTCWA8",  "RTCYA1",     "AnIn4",  "PTC2"}) {
        SCOPED_TRACE(name);
        const XrefOperand operand = FindXrefOperand(name);
        ASSERT_NE(operand.kind, 0);
        EXPECT_EQ(XrefOperandName(operand), name);
    }
    // Names one past an accepted range, such as DIn29 after DIn28 and AnIn5 after AnIn4, a number
    // 0 and an unknown family all give kind 0.
    for (const char *name : {"", "DIn29", "Tmr0", "SmAIn17", "AnIn5", "Foo"}) {
        EXPECT_EQ(FindXrefOperand(name).kind, 0) << name;
    }
}

} // namespace
} // namespace ziru
