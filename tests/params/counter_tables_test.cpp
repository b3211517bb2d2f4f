// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_fixture.h"

using namespace ziru;
using ziru::test::TableFixture;

namespace {

// Fixture for the counter table and the fast counter table.
class CounterTables : public TableFixture
{
protected:
    const ParamTable &counters = CountersTable();
    const ParamTable &fastCounters = FastCountersTable();
};

TEST_F(CounterTables, PresetAndItsLimitsFollowEachOther)
{
    struct Case
    {
        const char *name;
        const char *column;
        const char *digits;
        EditStatus status;
        std::optional<ParamMessage> message;
        int preset, minSet, maxSet; // afterwards
    };
    // Each case starts from Preset 10, Min.SET 5, Max.SET 100.
    const Case cases[] = {
        {"preset inside", "Preset", "50", EditStatus::Stored, std::nullopt, 50, 5, 100},
        {"preset below Min.SET", "Preset", "4", EditStatus::Refused,
         ParamMessage::CounterPresetRange, 10, 5, 100},
        {"preset above Max.SET", "Preset", "101", EditStatus::Refused,
         ParamMessage::CounterPresetRange, 10, 5, 100},
        {"Min.SET raises the preset", "Min.SET", "20", EditStatus::Stored,
         ParamMessage::CounterPresetRaised, 20, 20, 100},
        {"Min.SET above Max.SET", "Min.SET", "101", EditStatus::Refused,
         ParamMessage::CounterMinSetRange, 10, 5, 100},
        {"Max.SET lowers the preset", "Max.SET", "8", EditStatus::Stored,
         ParamMessage::CounterPresetLowered, 8, 5, 8},
        {"Max.SET below Min.SET", "Max.SET", "4", EditStatus::Refused,
         ParamMessage::CounterMaxSetRange, 10, 5, 100},
        {"Max.SET 65535", "Max.SET", "65535", EditStatus::Stored, std::nullopt, 10, 5, 65535},
        {"Max.SET 65536", "Max.SET", "65536", EditStatus::Refused,
         ParamMessage::CounterMaxSetRange, 10, 5, 100},
        {"empty entry reads 0", "Min.SET", "", EditStatus::Stored, std::nullopt, 10, 0, 100},
    };
    for (const Case &c : cases) {
        CounterRecord &r = model().Counters[11];
        // Resetting inside the loop keeps one case's stored values from leaking into the next.
        r.Preset = 10, r.MinSet = 5, r.MaxSet = 100;
        const EditResult result = Type(counters, "Cnt12", c.column, c.digits);
        EXPECT_EQ(result.status, c.status) << c.name;
        // The presence of a message is compared both ways, and its id only when both sides have
        // one.
        EXPECT_EQ(result.message.has_value(), c.message.has_value()) << c.name;
        if (result.message && c.message) {
            EXPECT_EQ(result.message->id, *c.message) << c.name;
        }
        // For example, Max.SET 8 is below the preset 10, so the preset drops to 8 with
        // CounterPresetLowered. Refused cases keep all three values.
        EXPECT_EQ(r.Preset, c.preset) << c.name;
        EXPECT_EQ(r.MinSet, c.minSet) << c.name;
        EXPECT_EQ(r.MaxSet, c.maxSet) << c.name;
    }
    // The Turkish range text names Min.SET as the lower bound of Max.SET.
    EXPECT_EQ(ParamMessageText(ParamMessage::CounterMaxSetRange, {}, false),
              "Tanımlı aralık: Min.SET ... 65535. Yeni bir değer girin...");
}

TEST_F(CounterTables, TogglesAndColours)
{
    // A fresh counter shows Up and is not red. One flip makes it Down, shown in red and as Geri in
    // Turkish.
    EXPECT_EQ(Cell(counters, "Cnt1", "Type").text, "Up");
    EXPECT_FALSE(Cell(counters, "Cnt1", "Type").red);
    EXPECT_EQ(Edit(counters, "Cnt1", "Type", CellInput::Flip()).status, EditStatus::Stored);
    EXPECT_EQ(Cell(counters, "Cnt1", "Type").text, "Down");
    EXPECT_EQ(Cell(counters, "Cnt1", "Type", false).text, "Geri");
    EXPECT_TRUE(Cell(counters, "Cnt1", "Type").red);
    // Max.SET 100 is marked red, while the untouched preset is not.
    model().Counters[0].MaxSet = 100;
    EXPECT_TRUE(Cell(counters, "Cnt1", "Max.SET").red);
    EXPECT_FALSE(Cell(counters, "Cnt1", "Preset").red);
    EXPECT_EQ(Cell(counters, "Cnt1", "Max.SET", false).text, "100");
    // Headers are translated too: Max.SET becomes Maks.SET.
    EXPECT_EQ(counters.header(Column(counters, "Max.SET"), false), "Maks.SET");
}

TEST_F(CounterTables, FastCounterPresetIsOneTo250)
{
    struct Case
    {
        const char *digits;
        EditStatus status;
    };
    const Case cases[] = {{"0", EditStatus::Refused},
                          {"1", EditStatus::Stored},
                          {"250", EditStatus::Stored},
                          {"251", EditStatus::Refused}};
    for (const Case &c : cases) {
        // Each case starts from preset 15, which a refused entry must leave in place.
        model().FastCounters[0].Preset = 15;
        const EditResult r = Type(fastCounters, "FstCnt1", "Preset", c.digits);
        EXPECT_EQ(r.status, c.status) << c.digits;
        // A stored entry must hold the number its digits spell; a refused one keeps 15.
        EXPECT_EQ(model().FastCounters[0].Preset,
                  c.status == EditStatus::Stored ? ReadNumberText(c.digits) : 15)
            << c.digits;
    }
    EXPECT_EQ(ParamMessageText(ParamMessage::FastCounterRange, {}, true),
              "Valid range: 1...250. Enter a new value...");
    EXPECT_EQ(ParamMessageText(ParamMessage::FastCounterRange, {}, false),
              "Tanımlı aralık: 1...250. Yeni bir değer girin...");
}

} // namespace
