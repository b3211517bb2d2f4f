// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project.h"
#include "params/state_diagram.h"

#include <gtest/gtest.h>

#include <random>

using namespace ziru;

namespace {

class StateDiagramTest : public testing::Test
{
protected:
    // State and condition c (1 or 2) are 1-based; each conditional expression picks the matching
    // C1 or C2 field as an lvalue.
    void Set(int state, int c, int operand, int status, int next)
    {
        StateRecord &s = model().StateMachines.states(0)[state - 1];
        (c == 1 ? s.C1Operand : s.C2Operand) = operand;
        (c == 1 ? s.C1Status : s.C2Status) = status;
        (c == 1 ? s.C1Next : s.C2Next) = next;
    }
    ProjectModel &model() { return project_->model; }
    // Linear search by state number; nullptr when the state was not drawn.
    static const DiagramState *Find(const StateDiagram &d, int number)
    {
        for (const DiagramState &s : d.states) {
            if (s.number == number) {
                return &s;
            }
        }
        return nullptr;
    }

private:
    std::unique_ptr<Project> project_ = MakeProject();
};

bool Overlap(const DiagramState &a, const DiagramState &b)
{
    // Strict comparisons, so boxes that only touch are not counted as overlapping: x 0..10 and x
    // 10..20 pass.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool OnEdge(const DiagramPoint &p, const DiagramState &s)
{
    // The 0.01 slack allows for floating-point error; the point must lie in the box and within
    // 0.01 of one of its four sides.
    const bool inX = p.x >= s.x - 0.01 && p.x <= s.x + s.width + 0.01;
    const bool inY = p.y >= s.y - 0.01 && p.y <= s.y + s.height + 0.01;
    return inX && inY &&
           (std::abs(p.x - s.x) < 0.01 || std::abs(p.x - s.x - s.width) < 0.01 ||
            std::abs(p.y - s.y) < 0.01 || std::abs(p.y - s.y - s.height) < 0.01);
}

// Boxes apart, inside the drawing, arrows from the edge of their state to the edge of
// their target.
void ExpectSoundLayout(const StateDiagram &d)
{
    for (std::size_t i = 0; i < d.states.size(); ++i) {
        const DiagramState &s = d.states[i];
        EXPECT_GE(s.x, 0) << s.number;
        EXPECT_LE(s.x + s.width, d.width) << s.number;
        EXPECT_LE(s.y + s.height, d.height) << s.number;
        // Every pair is checked once, by starting j after i.
        for (std::size_t j = i + 1; j < d.states.size(); ++j) {
            EXPECT_FALSE(Overlap(s, d.states[j])) << s.number << " " << d.states[j].number;
        }
    }
    for (const DiagramTransition &t : d.transitions) {
        const DiagramState *from = nullptr, *to = nullptr;
        for (const DiagramState &s : d.states) {
            from = s.number == t.from ? &s : from;
            to = s.number == t.to ? &s : to;
        }
        // Both ends of every transition must be drawn states, and each path has four points whose
        // first and last lie on the two boxes' edges.
        ASSERT_TRUE(from && to) << t.from << "->" << t.to;
        ASSERT_EQ(t.path.size(), 4u);
        EXPECT_TRUE(OnEdge(t.path.front(), *from)) << t.from << "->" << t.to;
        EXPECT_TRUE(OnEdge(t.path.back(), *to)) << t.from << "->" << t.to;
    }
}

TEST_F(StateDiagramTest, DrawsReachedStatesAndThoseWithConditions)
{
    Set(1, 1, 2, 2, 3);   // In1 rising to 3
    Set(3, 1, 1, 0, 5);   // Tmr to 5
    Set(3, 2, 4, 1, 3);   // In3 OFF back to itself
    Set(5, 2, 17, 3, 1);  // In16 falling to 1
    Set(20, 1, 1, 0, 21); // nothing reaches 20; 21 has no condition
    model().StateMachines.states(0)[2].Q[0] = 1;
    model().StateMachines.states(0)[2].Q[4] = 2;
    model().StateMachines.states(0)[2].Comment.assign("Fill");
    // Drawn are the states reached from state 1 plus any state with a condition: 20 has one and 21
    // is its target, though neither is reachable.
    const StateDiagram d = BuildStateDiagram(model(), 0);
    std::vector<int> drawn;
    for (const DiagramState &s : d.states) {
        drawn.push_back(s.number);
    }
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 5, 20, 21}));
    EXPECT_EQ(Find(d, 1)->layer, 0);
    EXPECT_EQ(Find(d, 2)->layer, 1); // the jump's target sits below the reset state
    EXPECT_EQ(Find(d, 3)->layer, 1);
    EXPECT_EQ(Find(d, 5)->layer, 2);
    EXPECT_FALSE(Find(d, 20)->reachable);
    EXPECT_FALSE(Find(d, 21)->reachable);
    // Q[0] = 1 shows as "Q1" and Q[4] = 2 as "Q5~".
    EXPECT_EQ(Find(d, 3)->outputs, "Q1 Q5~");
    EXPECT_EQ(Find(d, 3)->comment, "Fill");
    // Five transitions: the four conditions set from state 1 onwards plus 20 to 21; the third
    // comes from state 3's second condition and points back to 3.
    ASSERT_EQ(d.transitions.size(), 5u);
    EXPECT_EQ(d.transitions[0].label, "In1 \u2191");
    EXPECT_EQ(d.transitions[1].label, "Tmr");
    EXPECT_EQ(d.transitions[2].label, "In3 OFF");
    EXPECT_EQ(d.transitions[2].condition, 2);
    EXPECT_TRUE(d.transitions[2].selfLoop);
    EXPECT_EQ(d.transitions[3].label, "In16 \u2193");

    // Laid out on a copy, so d keeps its unplaced coordinates.
    StateDiagram laid = d;
    LayOutStateDiagram(laid, {});
    ExpectSoundLayout(laid);
    // The states nothing reaches stand apart, to the right of the others.
    for (const DiagramState &s : laid.states) {
        if (s.reachable) {
            EXPECT_LT(s.x + s.width, Find(laid, 20)->x) << s.number;
        }
    }
    const DiagramState &five = *Find(laid, 5);
    // StateAtPoint returns the number of the state under the point, or 0 where there is none.
    EXPECT_EQ(StateAtPoint(laid, five.x + 5, five.y + 5), 5);
    EXPECT_EQ(StateAtPoint(laid, 1, 1), 0);
}

TEST_F(StateDiagramTest, LabelsStandClearOfEachOtherAndOfTheBoxes)
{
    // Both conditions of 3 lead to 4 (two labels a third of a box apart), and 4 loops back
    // to itself beside its box.
    Set(1, 1, 2, 2, 3);
    Set(3, 1, 1, 0, 4);
    Set(3, 2, 2, 1, 4);
    Set(4, 2, 3, 2, 4);
    StateDiagram d = BuildStateDiagram(model(), 0);
    const DiagramMetrics m;
    LayOutStateDiagram(d, m);
    ExpectSoundLayout(d);
    // Builds a box around each label, centred on labelAt, with a width of the label's length plus
    // four characters plus 6, so labels can be checked with Overlap.
    const auto labelBox = [&m](const DiagramTransition &t) {
        const double width = double(t.label.size() + 4) * m.labelCharWidth + 6;
        return DiagramState{0,
                            "",
                            "",
                            true,
                            0,
                            t.labelAt.x - width / 2,
                            t.labelAt.y - m.labelHeight / 2,
                            width,
                            m.labelHeight};
    };
    for (std::size_t i = 0; i < d.transitions.size(); ++i) {
        const DiagramState label = labelBox(d.transitions[i]);
        for (std::size_t j = i + 1; j < d.transitions.size(); ++j) {
            EXPECT_FALSE(Overlap(label, labelBox(d.transitions[j]))) << i << " " << j;
        }
        for (const DiagramState &s : d.states) {
            EXPECT_FALSE(Overlap(label, s)) << i << " over state " << s.number;
        }
    }
}

TEST_F(StateDiagramTest, ANewMachineShowsOnlyResetAndJump)
{
    // Machine 1 is untouched, so only its two fixed states appear and nothing connects them.
    StateDiagram d = BuildStateDiagram(model(), 1);
    ASSERT_EQ(d.states.size(), 2u);
    EXPECT_TRUE(d.transitions.empty());
    LayOutStateDiagram(d, {});
    ExpectSoundLayout(d);
}

TEST_F(StateDiagramTest, AFullMachineLaysOutWithoutOverlaps)
{
    // The fixed seed gives the same machine on every run; each state's first condition leads to
    // the next (48 back to 1), so all are reachable.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> state(1, 48), operand(1, 17), status(0, 3);
    for (int s = 1; s <= 48; ++s) {
        Set(s, 1, operand(random), status(random), s == 48 ? 1 : s + 1);
        Set(s, 2, operand(random), status(random), state(random));
    }
    StateDiagram d = BuildStateDiagram(model(), 0);
    EXPECT_EQ(d.states.size(), 48u);
    // Every one of the 2 × 48 conditions is drawn as its own transition, self loops included.
    EXPECT_EQ(d.transitions.size(), 96u);
    LayOutStateDiagram(d, {});
    ExpectSoundLayout(d);
}

} // namespace
