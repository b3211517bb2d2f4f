// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulation_coverage.h"
#include "sim_test_support.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ziru {
namespace {

using test::AddLine;
using test::Cell;
using test::NewModel;

// Sections are indexed by the enum's value, so the vector must hold a section for every kind asked
// for. A null result means no item has that name, which is how a test checks that something is
// left off the list.
const CoverageItem *Item(const std::vector<CoverageSection> &sections, CoverageKind kind,
                         const std::string &name)
{
    const auto &items = sections[std::size_t(kind)].items;
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&](const CoverageItem &i) { return i.name == name; });
    return it == items.end() ? nullptr : &*it;
}

// One expected entry: the section it belongs to, the item's displayed name, and whether coverage
// should mark it covered.
struct Expected
{
    CoverageKind kind;
    const char *name;
    bool covered;
};

void ExpectCoverage(const std::vector<CoverageSection> &sections,
                    std::initializer_list<Expected> expected)
{
    // SCOPED_TRACE adds the item's name to any failure message. ASSERT_NE returns from this helper
    // on a missing item, so the dereference below never runs on null, but the entries after it go
    // unchecked.
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.name);
        const CoverageItem *item = Item(sections, e.kind, e.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->covered, e.covered);
    }
}

// A program whose script leaves a known part untried: input 3 never pressed, the counter
// counted short of its preset, the comparator never true.
TEST(SimulationCoverage, FindsWhatTheScriptLeftUntried)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kTmr, 1));
    AddLine(*m, 2, {Cell(kTmr, 1)}, Cell(kDQ, 1));
    AddLine(*m, 3, {Cell(kDIn, 2)}, Cell(kCnt, 1));
    AddLine(*m, 4, {Cell(kCnt, 1)}, Cell(kDQ, 2));
    AddLine(*m, 5, {Cell(kDIn, 3)}, Cell(kDQ, 3));
    AddLine(*m, 6, {Cell(kCntCmp, 1)}, Cell(kAux, 1));
    // Per its comment this is one second, and the script waits 2, so Tmr1 runs out and DQ1 comes
    // on.
    m->Timers[0].TA = 10; // 1.0 s
    m->Counters[0].Preset = 3;
    m->CounterComparators[0].ParamAType = 0; // Cnt1 > CntPrst1
    m->CounterComparators[0].ParamBType = 1;
    SimulationCoverage coverage(*m);
    ScriptOptions options;
    // The script feeds each scan into `coverage` through this pointer. Unlike Run, no wall clock
    // or trace is set here.
    options.coverage = &coverage;
    std::ostringstream out;
    const ScriptResult result = RunSimulationScript(*m,
                                                    "set DIn1 on\n"
                                                    "wait 2\n"
                                                    "expect DQ1 on\n"
                                                    "set DIn1 off\n"
                                                    "tick\n"
                                                    "press DIn2\n"
                                                    "press DIn2\n"
                                                    "expect Cnt1 count 2\n",
                                                    out, options);
    ASSERT_EQ(result.failed, 0) << out.str();
    // With true the names come out in English, as checked below. The call with false further down
    // yields Turkish text.
    const auto sections = coverage.Sections(true);
    using K = CoverageKind;
    ExpectCoverage(sections, {
                                 {K::Coils, "line 1 (Tmr1)", true},
                                 {K::Coils, "line 2 (DQ1)", true},
                                 {K::Coils, "line 4 (DQ2)", false},
                                 {K::Coils, "line 5 (DQ3)", false},
                                 {K::Contacts, "line 1, column 1 (DIn1)", true},
                                 {K::Contacts, "line 5, column 1 (DIn3)", false},
                                 {K::Contacts, "line 4, column 1 (Cnt1)", false},
                                 {K::Timers, "Tmr1", true},
                                 {K::Counters, "Cnt1", false},
                                 {K::Comparators, "CntCmp1", false},
                                 {K::Screens, "welcome screen", true},
                             });
    EXPECT_EQ(Item(sections, K::Timers, "Tmr1")->count, 1);
    EXPECT_EQ(Item(sections, K::Contacts, "line 5, column 1 (DIn3)")->count, 0);
    // DIn3 was never on: its count is 0 and `other` equals every scan. The JSON check at the end
    // likewise has a contact's on and off scans adding up to the scan count.
    EXPECT_EQ(Item(sections, K::Contacts, "line 5, column 1 (DIn3)")->other, coverage.scans());
    // Only what the program uses is listed.
    EXPECT_EQ(sections[std::size_t(K::Coils)].items.size(), 6u);
    // No line drives a state machine, so the States section has no items.
    EXPECT_TRUE(sections[std::size_t(K::States)].items.empty());

    const std::string summary = CoverageSummary(sections, true);
    EXPECT_NE(summary.find("Coverage: 3 of 6 coils energised, "), std::string::npos) << summary;
    EXPECT_NE(summary.find("Never energised: line 4 (DQ2), line 5 (DQ3), line 6 (Aux1)\n"),
              std::string::npos)
        << summary;
    // Cnt1 ended at 2 against its preset of 3.
    EXPECT_NE(summary.find("Never reached the preset: Cnt1\n"), std::string::npos);
    EXPECT_NE(CoverageSummary(coverage.Sections(false), false).find("Hiç enerjilenmedi"),
              std::string::npos);

    const nlohmann::json json = nlohmann::json::parse(CoverageJson(sections, coverage.scans()));
    EXPECT_EQ(json["coils"]["total"], 6);
    EXPECT_EQ(json["coils"]["covered"], 3);
    EXPECT_EQ(json["timers"]["items"][0]["name"], "Tmr1");
    EXPECT_EQ(json["timers"]["items"][0]["count"], 1);
    EXPECT_EQ(json["contacts"]["items"][0]["on"].get<int>() +
                  json["contacts"]["items"][0]["off"].get<int>(),
              json["scans"].get<int>());
}

// The state machine: states entered and transitions taken, the unreachable state left out.
TEST(SimulationCoverage, CountsStatesAndTransitions)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kSmA, kSmIn1));
    AddLine(*m, 2, {Cell(kDIn, 2)}, Cell(kSmA, kSmIn1 + 1));
    AddLine(*m, 3, {Cell(kDIn, 9, kNormallyClosed)}, Cell(kSmA, kSmEn));
    StateRecord *states = m->StateMachines.StatesA;
    // The array is indexed by state number minus one, so states[0] is state 1 and states[2] is
    // state 3.
    states[0].C1Operand = 2; // In1 rising → 3
    states[0].C1Status = 2;
    states[0].C1Next = 3;
    states[2].C1Operand = 3; // In2 ON → 1
    states[2].C1Next = 1;
    states[2].C2Operand = 1; // the timer → 4, never
    states[2].C2Next = 4;
    // TSet 9999 keeps state 3's timer from running out during this short script, so C2 → 4 is
    // never taken.
    states[2].TSet = 9999;
    // State 10 has a condition, but no state's Next leads to it. It must be absent from the list,
    // while states 2 and 4 are listed but uncovered.
    states[9].C1Operand = 2; // state 10: nothing leads there
    SimulationCoverage coverage(*m);
    ScriptOptions options;
    options.coverage = &coverage;
    std::ostringstream out;
    const ScriptResult result = RunSimulationScript(*m,
                                                    "press DIn1\n"
                                                    "expect SmA state 3\n"
                                                    "press DIn2\n"
                                                    "expect SmA state 1\n",
                                                    out, options);
    ASSERT_EQ(result.failed, 0) << out.str();
    const auto sections = coverage.Sections(true);
    using K = CoverageKind;
    ExpectCoverage(sections, {
                                 {K::States, "SmA state 1", true},
                                 {K::States, "SmA state 3", true},
                                 {K::States, "SmA state 4", false},
                                 {K::States, "SmA state 2", false},
                                 {K::Transitions, "SmA state 1 C1 → 3", true},
                                 {K::Transitions, "SmA state 3 C1 → 1", true},
                                 {K::Transitions, "SmA state 3 C2 → 4", false},
                             });
    EXPECT_EQ(Item(sections, K::States, "SmA state 10"), nullptr);
    // State 1 counts two entries: the start, and the return from state 3 when DIn2 is pressed.
    EXPECT_EQ(Item(sections, K::States, "SmA state 1")->count, 2);
}

} // namespace
} // namespace ziru
