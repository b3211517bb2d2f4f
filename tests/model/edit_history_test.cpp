// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/edit_history.h"
#include "model/project.h"

#include <gtest/gtest.h>

#include <string>

using namespace ziru;

namespace {
constexpr EditLabel kLabel{"Change", "Değiştir"};
constexpr EditLabel kOuter{"Outer", "Dış"};
} // namespace

// A step stores only the bytes that differ: a one-cell change costs about its bytes.
TEST(EditHistory, StepCostsAboutTheChangedBytes)
{
    auto project = MakeProject();
    RecordEdit(*project, kLabel, {}, [&] { project->model.contact(2, 9).Kind = kAux; });
    ASSERT_EQ(project->history.stepCount(), 1u);
    EXPECT_LT(project->history.memoryBytes(), 200u);
    RecordEdit(*project, kLabel, {}, [&] { project->model.Timers[31].TA = 99; });
    RecordEdit(*project, kLabel, {}, [] {});
    EXPECT_EQ(project->history.stepCount(), 2u);
}

// Nested scopes make one step under the outermost label; a new step after Undo drops
// the steps that were undone.
TEST(EditHistory, NestedScopesAndRedoBranch)
{
    auto project = MakeProject();
    {
        EditScope outer(*project, kOuter, {0, 4, 2});
        RecordEdit(*project, kLabel, {}, [&] { project->model.CommPort = 2; });
        project->model.TransferSpeed = 2;
        EXPECT_FALSE(project->history.canUndo()) << "no undo inside an open step";
    }
    ASSERT_EQ(project->history.stepCount(), 1u);
    EXPECT_EQ(project->history.undoLabel().english, "Outer");
    RecordEdit(*project, kLabel, {}, [&] { project->model.CommPort = 3; });
    const auto place = project->history.Undo(project->model);
    EXPECT_EQ(project->model.CommPort, 2);
    RecordEdit(*project, kLabel, {}, [&] { project->model.CommPort = 4; });
    EXPECT_FALSE(project->history.canRedo());
    ASSERT_TRUE(project->history.Undo(project->model).has_value());
    EXPECT_EQ(*project->history.Undo(project->model), (EditPlace{0, 4, 2}));
    EXPECT_EQ(project->model.CommPort, 1);
    EXPECT_EQ(project->model.TransferSpeed, 1);
    EXPECT_TRUE(place.has_value());
}

// At least 1000 steps are kept; past the memory limit the oldest beyond those go.
TEST(EditHistory, KeepsTheNewestStepsWithinItsMemory)
{
    auto project = MakeProject();
    for (int n = 0; n < 1100; ++n) {
        RecordEdit(*project, kLabel, {},
                   [&] { project->model.lineComment(1 + n % 256).assign(std::to_string(n)); });
    }
    EXPECT_EQ(project->history.stepCount(), 1100u) << "small steps stay";

    // Steps over every contact (about 30 KB each) pass 64 MB well before 3000 steps.
    for (int n = 0; n < 3000; ++n) {
        RecordEdit(*project, kLabel, {}, [&] {
            for (int column = 1; column <= kContactColumns; ++column) {
                for (int line = 1; line <= kLadderLines; ++line) {
                    LadderCell &cell = project->model.contact(column, line);
                    cell.Kind = n + 1, cell.Index = n + 1, cell.Variant = n + 1;
                }
            }
        });
    }
    EXPECT_GE(project->history.stepCount(), EditHistory::kMinimumSteps);
    EXPECT_LT(project->history.stepCount(), 4100u);
    EXPECT_LE(project->history.memoryBytes(), EditHistory::kMemoryLimit);
    Initialize_All(*project);
    EXPECT_EQ(project->history.stepCount(), 0u) << "New clears the history";
}
