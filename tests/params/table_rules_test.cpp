// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/table_rules.h"

#include "table_fixture.h"

#include <functional>

using namespace ziru;

namespace {

class TableRules : public test::TableFixture
{
};

// A project that did not come through the windows (a JSON file) is held to the windows'
// rules: the first value that breaks one is named with its rule.
TEST_F(TableRules, NameTheFirstValueThatBreaksARule)
{
    struct Case
    {
        const char *name;
        std::function<void(ProjectModel &)> change;
        std::optional<std::string> cell; // "Cnt2/Preset = 50"; nothing: every rule holds
        const char *rule = "";
    };
    const Case cases[] = {
        {"a new project", [](ProjectModel &) {}, std::nullopt},
        {"a preset within Min.SET..Max.SET", [](ProjectModel &m) {
             m.Counters[1].Preset = 250;
             m.Counters[1].MinSet = 100;
             m.Counters[1].MaxSet = 1000;
         },
         std::nullopt},
        {"a counter preset below Min.SET", [](ProjectModel &m) {
             m.Counters[1].Preset = 50;
             m.Counters[1].MinSet = 100;
         },
         "Cnt2/Preset = 50", "Valid range: Min.SET ... Max.SET."},
        {"a counter preset above Max.SET", [](ProjectModel &m) { m.Counters[4].MaxSet = 5; },
         "Cnt5/Preset = 10", "Valid range: Min.SET ... Max.SET."},
        {"a timer's tA below its tA.Min", [](ProjectModel &m) {
             m.Timers[2].TA = 50;
             m.Timers[2].TAMin = 100;
         },
         "Tmr3/tA = 005.0", ""},
        {"a timer's tA.Max above the unit's largest time", [](ProjectModel &m) {
             m.Timers[0].TAMax = 65535;
         },
         "Tmr1/tA.Max. = ", ""},
    };
    for (const Case &c : cases) {
        auto project = MakeProject();
        c.change(project->model);
        const std::optional<RuleBreak> rule = FindRuleBreak(project->model);
        ASSERT_EQ(rule.has_value(), c.cell.has_value()) << c.name;
        if (!rule) {
            continue;
        }
        const std::string text = RuleBreakText(*rule, true);
        EXPECT_EQ(text.rfind(*c.cell, 0), 0u) << c.name << ": " << text;
        EXPECT_NE(text.find(c.rule), std::string::npos) << c.name << ": " << text;
        EXPECT_NE(RuleBreakText(*rule, false).find("kuralına uymuyor"), std::string::npos)
            << c.name;
    }
}

} // namespace
