// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The transition diagram of a state machine: which states it draws, the arrows between
// them, and a layered layout from state 1 (state 1 on top, every state one layer below
// the nearest state that leads to it). The window draws the layout; `ziru graph` writes
// the same graph in Graphviz DOT. Read-only: nothing here changes the model.
namespace ziru {

struct ProjectModel;

struct DiagramPoint
{
    double x = 0;
    double y = 0;
};

struct DiagramState
{
    int number = 0;        // 1..48
    std::string comment;   // UTF-8
    std::string outputs;   // the outputs that are ON ("Q1 Q3"), PLS marked ("Q5~")
    bool reachable = true; // from state 1 or 2 through conditions (1 and 2 always are)
    int layer = 0;         // reachable states: distance from state 1; the others their own
    // The box, once laid out.
    double x = 0, y = 0, width = 0, height = 0;
};

struct DiagramTransition
{
    int from = 0;
    int to = 0;
    int condition = 1; // C1 or C2
    std::string label; // "In3 ↑", "Tmr" (UTF-8)
    bool selfLoop = false;
    // Once laid out: a cubic Bézier curve, `path` holding its start, two control points
    // and its end; the label's place is the curve's middle, moved along the curve's
    // vertical when another label or a box is already there.
    std::vector<DiagramPoint> path;
    DiagramPoint labelAt;
};

struct StateDiagram
{
    int machine = 0;
    std::vector<DiagramState> states; // in state order
    std::vector<DiagramTransition> transitions;
    double width = 0, height = 0;
};

// Sizes the window gives the layout (pixels of its font).
struct DiagramMetrics
{
    double boxWidth = 150;
    double boxHeight = 54;
    double columnGap = 40;
    double layerGap = 60;
    double margin = 30;
    // A label's size: its height and the width of one character (labels are short).
    double labelHeight = 16;
    double labelCharWidth = 7;
};

// The states and arrows of machine 0 (A) or 1 (B); not laid out.
StateDiagram BuildStateDiagram(const ProjectModel &model, int machine);
// Places the boxes layer by layer (ordered to keep arrows short) and routes the arrows.
void LayOutStateDiagram(StateDiagram &diagram, const DiagramMetrics &metrics);
// The state whose box holds the point, 0 when none does.
int StateAtPoint(const StateDiagram &diagram, double x, double y);

// The graph in Graphviz DOT: boxes labelled like the window's, C1 arrows solid, C2
// dashed, arrows back to their own state red, states that nothing reaches dashed grey.
std::string StateDiagramDot(const StateDiagram &diagram);

// "In3 ↑": the condition's operand and, for an input, its status (ON, OFF, ↑, ↓).
std::string ConditionLabel(int operand, int status);

} // namespace ziru
