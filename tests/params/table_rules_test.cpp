// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project.h"
#include "params/table_rules.h"

#include <gtest/gtest.h>

#include <functional>

// The tables' rules over a whole model, as `ziru import` applies them to a JSON document.
namespace {

using namespace ziru;

TEST(TableRules, ANewProjectKeepsEveryRule)
{
    auto project = MakeProject();
    // A model straight from MakeProject breaks no rule, so each case below breaks exactly the one
    // rule it changes.
    EXPECT_FALSE(FindRuleBreach(project->model));
}

TEST(TableRules, NameTheCellItsValueAndTheWindowsRule)
{
    struct Case
    {
        const char *name;
        std::function<void(ProjectModel &)> change;
        ParamMessage message;
        const char *english;
        const char *turkish; // empty: not checked
    };
    // Each case changes a fresh model directly, past any window check. Array indexes are 0-based:
    // Counters[2] is Cnt3 and CounterComparators[6] is CntCmpPrst7.
    const Case cases[] = {
        {"a counter preset above its Max.SET",
         [](ProjectModel &m) { m.Counters[2].Preset = 70, m.Counters[2].MaxSet = 50; },
         ParamMessage::CounterPresetRange,
         "counters: Cnt3/Preset 70 breaks the rule \"Valid range: Min.SET ... Max.SET\" "
         "(Preset 70, Min.SET 0, Max.SET 50)",
         "counters: Cnt3/Preset 70, \"Tanımlı aralık: Min.SET ... Maks.SET\" kuralına uymuyor "
         "(Preset 70, Min.SET 0, Max.SET 50)"},
        {"a timer's tA below its own tA.Min.",
         [](ProjectModel &m) { m.Timers[4].TA = 5, m.Timers[4].TAMin = 20; },
         ParamMessage::TimerTaRange,
         "timers: Tmr5/tA 000.5 breaks the rule \"Valid range: tA.Min ... tA.Max\" "
         "(tA 000.5, tA.Min. 002.0, tA.Max. 999.9)",
         ""},
        {"a tA.Max. above the largest time of the unit",
         [](ProjectModel &m) { m.Timers[0].TimeUnit = 2, m.Timers[0].TA = 10; },
         ParamMessage::TimerTaMaxRange,
         "timers: Tmr1/tA.Max. 16:639 breaks the rule \"Valid range: tA.Min ... 99:59\" "
         "(tA 00:10, tA.Min. 00:00, tA.Max. 16:639)",
         ""},
        {"a counter comparator's preset below its Min.SET",
         [](ProjectModel &m) {
             // A preset of 1 below the Min.SET of 2 is reported with the same CounterPresetRange
             // message as a counter.
             m.CounterComparators[6].Preset = 1, m.CounterComparators[6].MinSet = 2;
         },
         ParamMessage::CounterPresetRange, "counter-comparator-presets: CntCmpPrst7/Preset 1", ""},
        {"a hysteresis above its Max.SET",
         [](ProjectModel &m) {
             // The hysteresis is checked under the counters' Min.SET ... Max.SET message.
             m.AnalogComparators[0].Hys = 200, m.AnalogComparators[0].HysMaxSet = 100;
         },
         ParamMessage::CounterPresetRange,
         "analog-comparator-hysteresis: AnCmpHys1/Hysteresis 200", ""},
        {"a state's t.SET above its t.Max",
         [](ProjectModel &m) {
             // StatesB[4] is machine B's state 5, named SmB.5.
             m.StateMachines.StatesB[4].TSet = 50, m.StateMachines.StatesB[4].TMax = 40;
         },
         ParamMessage::StateTSetRange, "sm-b-table: SmB.5/t.SET", ""},
        {"a password of other characters",
         [](ProjectModel &m) { m.PasswordFlags[1].Password.assign("XY12"); },
         ParamMessage::PasswordCharacters, "password-flags: Pswd2/Password XY12 breaks the rule",
         ""},
        {"a level 3 menu password the relay keeps",
         [](ProjectModel &m) {
             // The password only counts while PasswordActive is set on level 3.
             m.MenuPasswords[2].PasswordActive = 1, m.MenuPasswords[2].Password.assign("B7D0");
         },
         ParamMessage::ReservedLevel3Password, "menus: Menu3/Password B7D0 breaks the rule", ""},
    };
    for (const Case &c : cases) {
        auto project = MakeProject();
        c.change(project->model);
        // FindRuleBreach returns the first breach as a message id and cell name, and
        // RuleBreachText builds the full sentence in either language.
        const std::optional<RuleBreach> breach = FindRuleBreach(project->model);
        ASSERT_TRUE(breach) << c.name;
        EXPECT_EQ(breach->message.id, c.message) << c.name;
        const std::string english = RuleBreachText(*breach, true);
        // rfind at position 0 matches only at the start, so the English text must begin with the
        // expected words.
        EXPECT_EQ(english.rfind(c.english, 0), 0u) << c.name << ": " << english;
        // An empty Turkish text skips the whole-text comparison.
        if (*c.turkish != '\0') {
            EXPECT_EQ(RuleBreachText(*breach, false), c.turkish) << c.name;
        }
    }
}

// A cell the window takes no entry in is not held to its rule: the window could not
// have refused it.
TEST(TableRules, CellsThatDoNotApplyAreNotChecked)
{
    auto project = MakeProject();
    // Timer 1's default function does not use tB, so tB 500 above tB.Max 100 breaks no rule.
    // Function 8 uses tB, and the same values then breach at "Tmr1/tB".
    project->model.Timers[0].TB = 500, project->model.Timers[0].TBMax = 100; // function A
    EXPECT_FALSE(FindRuleBreach(project->model));
    project->model.Timers[0].TimerFunction = 8; // I uses tB
    const std::optional<RuleBreach> breach = FindRuleBreach(project->model);
    ASSERT_TRUE(breach);
    EXPECT_EQ(breach->cell, "Tmr1/tB");
}

} // namespace
