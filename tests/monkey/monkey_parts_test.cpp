// SPDX-License-Identifier: GPL-3.0-or-later
// The tester's Qt-free parts: replay lines, the command line, the rich example.
#include "gesture.h"
#include "monkey_options.h"
#include "rich_example.h"

#include "check/syntax_check.h"
#include "model/operands.h"
#include "model/project.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <set>

namespace ziru::monkey {
namespace {

// Each line is wrapped as "17 <line>  # a note"; the parsed gesture must carry number 17 and the
// note, and with the note cleared FormatGesture must give back the bare line, so neither the
// number nor the note is part of the formatted text.
TEST(ReplayLine, ReadsBackWhatItWrites)
{
    const struct
    {
        const char *name;
        const char *line;
    } cases[] = {
        {"click", "click TMainForm/QWidget[0]/LadderDrawGrid/qt_scrollarea_viewport 412 218"},
        {"double click with answers", "dclick TMainForm/ziru::TTimerForm[0]/timers 0 999 @1f"},
        {"wheel", "wheel TMainForm/QWidget[0] 500 500 -240"},
        {"key", "key Alt+Shift+Backspace"},
        {"typed character", "text U+015F"},
        {"resize to nothing", "resize 0 0"},
        {"menu item", "menu 2.14"},
        {"timer", "timer TMainForm/ziru::SimulationController[0]/QTimer[0]"},
        {"close", "close @ffffffffffffffff"},
        {"open", "open sm-a-table"},
        {"leave", "leave"},
    };
    for (const auto &c : cases) {
        const auto gesture = ParseGesture(std::string("17 ") + c.line + "  # a note");
        ASSERT_TRUE(gesture.has_value()) << c.name;
        EXPECT_EQ(gesture->number, 17) << c.name;
        EXPECT_EQ(gesture->note, "a note") << c.name;
        Gesture plain = *gesture;
        plain.note.clear();
        EXPECT_EQ(FormatGesture(plain), c.line) << c.name;
    }
}

// Each of these must give no gesture: an empty line, an unknown word, too few or too many
// coordinates, fields that are not numbers, a code point above the Unicode range, and a menu with
// no item.
TEST(ReplayLine, RefusesWhatItCannotRun)
{
    for (const char *line : {"", "jump 1 2", "click", "click path 1", "click path 1 2 3", "text s",
                             "text U+11FFFF", "resize a b", "close @xyz", "menu"}) {
        EXPECT_FALSE(ParseGesture(line).has_value()) << line;
    }
}

// Each case must come back as a UsageError with a non-empty text: "-5" fails the digit check, a
// trailing "--gestures" lacks a value, "--fast" gets its value but is unknown, and the replay path
// cannot be opened.
TEST(CommandLine, UsageErrors)
{
    const struct
    {
        const char *name;
        std::vector<std::string> arguments;
    } cases[] = {
        {"nothing", {}},
        {"no gestures", {"--seed", "3"}},
        {"seed not a number", {"--seed", "x", "--gestures", "5"}},
        {"negative gestures", {"--seed", "3", "--gestures", "-5"}},
        {"missing value", {"--seed", "3", "--gestures"}},
        {"unknown option", {"--seed", "3", "--gestures", "5", "--fast", "1"}},
        {"missing replay file", {"--replay", "/nonexistent/x.replay"}},
    };
    for (const auto &c : cases) {
        const auto parsed = ParseOptions(c.arguments);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.name;
        EXPECT_FALSE(std::get<UsageError>(parsed).text.empty()) << c.name;
    }
    // The largest 64-bit seed, all 20 digits, must be accepted exactly, and --window and --start
    // must be kept as given.
    const auto parsed = ParseOptions({"--seed", "18446744073709551615", "--gestures", "500",
                                      "--window", "timers", "--start", "a.ldr"});
    ASSERT_TRUE(std::holds_alternative<MonkeyOptions>(parsed));
    const MonkeyOptions &options = std::get<MonkeyOptions>(parsed);
    EXPECT_EQ(options.seed, 18446744073709551615ull);
    EXPECT_EQ(options.gestures, 500);
    EXPECT_EQ(options.window, "timers");
    EXPECT_EQ(options.start, "a.ldr");
}

TEST(RichExample, SimulatesAndUsesEveryContactKind)
{
    auto project = MakeProject();
    BuildRichExample(project->model);
    const SyntaxResult syntax = CheckSyntax(project->model, true);
    EXPECT_TRUE(syntax.ok) << syntax.text;
    std::set<std::int32_t> kinds;
    for (int line = 1; line <= kLadderLines; ++line) {
        kinds.insert(project->model.contact(1, line).Kind.get());
    }
    for (std::int32_t kind = 0; kind < kKindCount; ++kind) {
        if (ContactIndexLimit(kind) > 0) {
            EXPECT_TRUE(kinds.count(kind)) << KindPrefix(kind);
        }
    }
    // Values of its own in the blocks the windows edit.
    auto fresh = MakeProject();
    // True when the example model's bytes over [offset, offset + size) differ from a fresh
    // project's, meaning the example wrote something into that block.
    const auto differs = [&](std::size_t offset, std::size_t size) {
        return std::memcmp(ModelBytes(project->model).data() + offset,
                           ModelBytes(fresh->model).data() + offset, size) != 0;
    };
// Expands a field into its name string, its offset in ProjectModel and its size, which together
// fill one row of `blocks`.
#define ZIRU_BLOCK(field) #field, offsetof(ProjectModel, field), sizeof(ProjectModel::field)
    const struct
    {
        const char *name;
        std::size_t offset, size;
    } blocks[] = {
        {ZIRU_BLOCK(Timers)},
        {ZIRU_BLOCK(Counters)},
        {ZIRU_BLOCK(Screens)},
        {ZIRU_BLOCK(MenuItems)},
        {ZIRU_BLOCK(MenuPasswords)},
        {ZIRU_BLOCK(StateMachines)},
        {ZIRU_BLOCK(WeeklyAlarms)},
        {ZIRU_BLOCK(YearlyAlarms)},
        {ZIRU_BLOCK(AnalogInputs)},
        {ZIRU_BLOCK(AnalogComparators)},
        {ZIRU_BLOCK(CounterComparators)},
        {ZIRU_BLOCK(LineComments)},
    };
#undef ZIRU_BLOCK
    for (const auto &block : blocks) {
        EXPECT_TRUE(differs(block.offset, block.size)) << block.name;
    }
}

} // namespace
} // namespace ziru::monkey
