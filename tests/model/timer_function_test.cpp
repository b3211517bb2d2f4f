// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/timer_function.h"

#include <gtest/gtest.h>

#include <string>

namespace ziru {
namespace {

// One row per function: the simulator, the checks, the timer table and the image all
// read these properties, so a wrong row changes every one of them at once.
TEST(TimerFunctionTraits, PresetsCoilsAndReset)
{
    struct Row
    {
        std::int32_t stored;
        const char *letter;
        bool usesTb;
        bool takesCoil;
        bool endsOnReset;
    };
    const Row rows[] = {
        {0, "A", false, true, false}, {1, "B", false, true, true},   {2, "C", false, true, false},
        {3, "D", false, true, false}, {4, "E", false, false, false}, {5, "F", false, true, false},
        {6, "G", false, true, false}, {7, "H", false, true, false},  {8, "I", true, true, false},
        {9, "J", true, true, true},   {10, "K", true, true, false},  {11, "L", true, true, false},
    };
    ASSERT_EQ(std::size(rows), std::size_t(kTimerFunctionCount));
    for (const Row &row : rows) {
        const std::optional<TimerFunction> function = TimerFunctionOf(row.stored);
        ASSERT_TRUE(function.has_value()) << row.letter;
        const TimerFunctionTraits &traits = TraitsOf(*function);
        EXPECT_EQ(LetterOf(*function), row.letter);
        EXPECT_EQ(traits.usesTb, row.usesTb) << row.letter;
        EXPECT_EQ(TimerUsesTb(row.stored), row.usesTb) << row.letter;
        EXPECT_EQ(traits.takesCoil, row.takesCoil) << row.letter;
        EXPECT_EQ(traits.endsOnReset, row.endsOnReset) << row.letter;
        // The table lists each function under its letter.
        EXPECT_EQ(std::string(traits.name.english).substr(0, 2), std::string(row.letter) + ":");
        EXPECT_EQ(std::string(traits.name.turkish).substr(0, 2), std::string(row.letter) + ":");
    }
}

// A file is read unchecked: a stored value outside A..L names no function and uses no tB.
TEST(TimerFunctionTraits, StoredValuesOutsideNameNothing)
{
    for (const std::int32_t stored : {-1, 12, 255, INT32_MIN, INT32_MAX}) {
        EXPECT_FALSE(TimerFunctionOf(stored).has_value()) << stored;
        EXPECT_FALSE(TimerUsesTb(stored)) << stored;
    }
}

} // namespace
} // namespace ziru
