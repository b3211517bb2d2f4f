// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/state_diagram.h"

#include "model/ladder_declarations.h"
#include "model/text_codec.h"
#include "params/state_machine_tables.h"
#include "params/state_renumbering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>

namespace ziru {

namespace {

// Marks a state that has no layer yet.
constexpr int kNone = -1;

// One drawn arrow from a state to its next state, both 1..kStateCount; the arrays indexed by state
// number leave index 0 unused.
struct Arrow
{
    int from;
    int to;
};

// Breadth-first layers from `starts` over the arrows, only through states not yet placed.
void Layer(std::array<int, kStateCount + 1> &layer, const std::vector<Arrow> &arrows,
           std::deque<int> queue)
{
    // Each state takes a layer only the first time it is reached, so its layer is its shortest
    // distance from a start. States placed by earlier calls are never overwritten. Each pop scans
    // every arrow.
    while (!queue.empty()) {
        const int s = queue.front();
        queue.pop_front();
        for (const Arrow &a : arrows) {
            if (a.from == s && layer[std::size_t(a.to)] == kNone) {
                layer[std::size_t(a.to)] = layer[std::size_t(s)] + 1;
                queue.push_back(a.to);
            }
        }
    }
}

// A Q value of 1 gives "Qn", 2 gives "Qn~", and other values are skipped; for example Q[0]=1 and
// Q[2]=2 give "Q1 Q3~".
std::string OutputsText(const StateRecord &s)
{
    std::string text;
    for (int q = 0; q < kStateOutputCount; ++q) {
        if (s.Q[q] == 1 || s.Q[q] == 2) {
            text += text.empty() ? "" : " ";
            text += "Q" + std::to_string(q + 1) + (s.Q[q] == 2 ? "~" : "");
        }
    }
    return text;
}

DiagramPoint Bezier(const std::vector<DiagramPoint> &p, double t)
{
    // Cubic Bernstein weights over the four points of `p`; at t=0.5 they are 0.125, 0.375, 0.375
    // and 0.125.
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x,
            a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
}

// Orders each group's states by the mean place of their neighbours in the groups already
// ordered (a few sweeps down and up), which keeps most arrows short and uncrossed.
void OrderLayers(std::vector<std::vector<int>> &layers, const std::vector<Arrow> &arrows)
{
    // Place is the index relative to the layer's centre; a layer of 3 gives -1.5, -0.5 and 0.5.
    std::array<double, kStateCount + 1> place{};
    auto number = [&] {
        for (const auto &layer : layers) {
            for (std::size_t i = 0; i < layer.size(); ++i) {
                place[std::size_t(layer[i])] = double(i) - double(layer.size()) / 2;
            }
        }
    };
    number();
    std::array<int, kStateCount + 1> layerOf{};
    for (std::size_t l = 0; l < layers.size(); ++l) {
        for (const int s : layers[l]) {
            layerOf[std::size_t(s)] = int(l);
        }
    }
    // The sweeps run down, up, down, up. A down sweep sorts layer k by its neighbours in layer
    // k-1. An up sweep starts at the second-to-last layer and uses layer l+1. So neither direction
    // reorders its first layer.
    for (int sweep = 0; sweep < 4; ++sweep) {
        const bool down = sweep % 2 == 0;
        for (std::size_t k = 1; k < layers.size(); ++k) {
            const std::size_t l = down ? k : layers.size() - 1 - k;
            const int neighbourLayer = down ? int(l) - 1 : int(l) + 1;
            std::map<int, double> key;
            for (const int s : layers[l]) {
                double sum = 0;
                int count = 0;
                for (const Arrow &a : arrows) {
                    // `other` is 0 when the arrow does not touch `s`, since state numbers start at
                    // 1; self-loops are excluded by `other != s`.
                    const int other = a.to == s ? a.from : a.from == s ? a.to : 0;
                    if (other != 0 && other != s &&
                        layerOf[std::size_t(other)] == neighbourLayer) {
                        sum += place[std::size_t(other)];
                        ++count;
                    }
                }
                // A state with no neighbour in the adjacent layer keeps its current place as its
                // key, so the stable sort leaves it near where it was.
                key[s] = count > 0 ? sum / count : place[std::size_t(s)];
            }
            std::stable_sort(layers[l].begin(), layers[l].end(),
                             [&](int a, int b) { return key[a] < key[b]; });
            // Renumbering after each layer lets the next layer sort against the new order.
            number();
        }
    }
}

// Places one group of layers (the reachable states, or the others) from `left`; returns
// its width.
double PlaceGroup(std::vector<std::vector<int>> layers, const std::vector<Arrow> &arrows,
                  std::vector<DiagramState *> &byNumber, const DiagramMetrics &m, double left)
{
    // The layers are taken by value, so reordering them leaves the caller's vectors as they were.
    OrderLayers(layers, arrows);
    std::size_t widest = 0;
    for (const auto &layer : layers) {
        widest = std::max(widest, layer.size());
    }
    const double step = m.boxWidth + m.columnGap;
    // With the default metrics, a widest layer of 3 gives 3*190-40 = 530. An empty group gives
    // -40, which the return clamps to 0.
    const double groupWidth = double(widest) * step - m.columnGap;
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const double layerWidth = double(layers[l].size()) * step - m.columnGap;
        // Each layer is centred in the group; a single box in a 530-wide group starts (530-150)/2
        // = 190 in from `left`.
        double x = left + (groupWidth - layerWidth) / 2;
        for (const int s : layers[l]) {
            DiagramState &box = *byNumber[std::size_t(s)];
            // Row y depends only on the layer index (layer l at 30 + l*114 by default), so both
            // groups share the same rows.
            box.x = x, box.y = m.margin + double(l) * (m.boxHeight + m.layerGap);
            box.width = m.boxWidth, box.height = m.boxHeight;
            x += step;
        }
    }
    return std::max(groupWidth, 0.0);
}

void Route(DiagramTransition &t, const DiagramState &from, const DiagramState &to,
           const DiagramMetrics &m)
{
    // C1 leaves left of the middle, C2 right of it, so the two arrows of a state part.
    const double side = t.condition == 1 ? -1 : 1;
    // A self-loop leaves and re-enters the same side, at 30% and 70% of the box height, bulging 38
    // px outward.
    if (t.selfLoop) {
        const double x = t.condition == 1 ? from.x : from.x + from.width;
        const double y0 = from.y + from.height * 0.3, y1 = from.y + from.height * 0.7;
        const double out = 38 * side;
        t.path = {{x, y0}, {x + out, y0 - 14}, {x + out, y1 + 14}, {x, y1}};
    } else if (to.y > from.y + 1 && to.layer == from.layer + 1 && from.reachable == to.reachable) {
        const DiagramPoint a{from.x + from.width / 2 + side * from.width / 6,
                             from.y + from.height};
        const DiagramPoint b{to.x + to.width / 2 + side * to.width / 6, to.y};
        // Control points halfway down the vertical gap give an S-shaped curve between the two
        // ends.
        const double bend = (b.y - a.y) / 2;
        t.path = {a, {a.x, a.y + bend}, {b.x, b.y - bend}, b};
    } else {
        // Back, across or over several layers: leave and arrive on the condition's side,
        // bulging out the further the layers lie apart.
        const double ax = t.condition == 1 ? from.x : from.x + from.width;
        const double bx = t.condition == 1 ? to.x : to.x + to.width;
        const DiagramPoint a{ax, from.y + from.height / 2};
        const DiagramPoint b{bx, to.y + to.height / 2};
        // Counts the layer steps spanned; two layers apart by default gives 228/114 = 2, so the
        // bulge is 32 + 36 = 68 px.
        const double layers = std::abs(a.y - b.y) / (m.boxHeight + m.layerGap);
        const double out = side * (m.columnGap * 0.8 + 18 * layers);
        t.path = {a, {a.x + out, a.y}, {b.x + out, b.y}, b};
    }
    // The label starts at the curve's middle; SeparateLabels may move it afterwards.
    t.labelAt = Bezier(t.path, 0.5);
}

struct LabelBox
{
    double left = 0, top = 0, right = 0, bottom = 0;
    // The comparisons are strict, so boxes that only touch do not overlap.
    bool overlaps(const LabelBox &o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), i.e. the code points; "In3 ↑"
// counts 5.
int Utf8Length(std::string_view text)
{
    return int(std::count_if(text.begin(), text.end(),
                             [](char c) { return (std::uint8_t(c) & 0xC0) != 0x80; }));
}

// Moves each label, in arrow order, to the nearest free place above or below its curve's
// middle (up to three label heights away), so no two labels and no label and box cover
// each other where the diagram leaves room; a label with no free place stays on its
// curve.
void SeparateLabels(StateDiagram &d, const DiagramMetrics &m)
{
    // The list of taken areas starts with every state box, and each label is added once placed.
    std::vector<LabelBox> taken;
    for (const DiagramState &s : d.states) {
        taken.push_back({s.x, s.y, s.x + s.width, s.y + s.height});
    }
    const auto widthOf = [&m](const DiagramTransition &t) {
        // "In3 ↑" gives (5+4)*7+6 = 69.
        return double(Utf8Length(t.label) + 4) * m.labelCharWidth + 6; // "C1: " and a margin
    };
    const auto boxAt = [&](const DiagramTransition &t, double y) {
        const double width = widthOf(t);
        return LabelBox{t.labelAt.x - width / 2, y - m.labelHeight / 2, t.labelAt.x + width / 2,
                        y + m.labelHeight / 2};
    };
    for (DiagramTransition &t : d.transitions) {
        // A transition without a path gets no label place and does not block later labels.
        if (t.path.empty()) {
            continue;
        }
        if (t.selfLoop) {
            // Beside the loop, on its outer side, clear of the box.
            t.labelAt.x += (t.condition == 1 ? -1 : 1) * widthOf(t) / 2;
        }
        // Offsets are tried nearest first, alternating increasing y and decreasing y; the first
        // free place wins.
        for (const double step : {0.0, 1.0, -1.0, 2.0, -2.0, 3.0, -3.0}) {
            const LabelBox box = boxAt(t, t.labelAt.y + step * m.labelHeight);
            if (std::none_of(taken.begin(), taken.end(),
                             [&box](const LabelBox &o) { return box.overlaps(o); })) {
                t.labelAt.y += step * m.labelHeight;
                break;
            }
        }
        // The final box is recorded even when no free place was found, so later labels avoid it.
        taken.push_back(boxAt(t, t.labelAt.y));
    }
}

// Backslash-escapes quotes and backslashes for a DOT quoted string; line breaks become spaces.
std::string Escape(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c == '\n' || c == '\r' ? ' ' : c;
    }
    return out;
}

} // namespace

std::string ConditionLabel(int operand, int status)
{
    if (operand == 1) {
        return "Tmr";
    }
    if (operand < 2 || operand > 17) {
        return "---";
    }
    static constexpr const char *kStatus[4] = {" ON", " OFF", " \u2191", " \u2193"};
    return "In" + std::to_string(operand - 1) +
           (status >= 0 && status < 4 ? kStatus[status] : " ?");
}

StateDiagram BuildStateDiagram(const ProjectModel &model, int machine)
{
    StateDiagram d;
    // Any machine other than 0 is treated as 1.
    d.machine = machine == 0 ? 0 : 1;
    const StateRecord *states = model.StateMachines.states(d.machine);
    std::vector<Arrow> arrows;
    std::array<bool, kStateCount + 1> hasCondition{};
    for (int s = 1; s <= kStateCount; ++s) {
        const StateRecord &r = states[s - 1];
        const std::int32_t operands[2] = {r.C1Operand, r.C2Operand};
        const std::int32_t statuses[2] = {r.C1Status, r.C2Status};
        const std::int32_t nexts[2] = {r.C1Next, r.C2Next};
        for (int c = 0; c < 2; ++c) {
            // An inactive condition, or a next state outside 1..kStateCount, draws no arrow and
            // does not count for `hasCondition`.
            if (!ConditionActive(operands[c]) || nexts[c] < 1 || nexts[c] > kStateCount) {
                continue;
            }
            hasCondition[std::size_t(s)] = true;
            arrows.push_back({s, nexts[c]});
            DiagramTransition t;
            t.from = s, t.to = nexts[c], t.condition = c + 1;
            t.label = ConditionLabel(operands[c], statuses[c]);
            t.selfLoop = t.from == t.to;
            d.transitions.push_back(std::move(t));
        }
    }
    // Layers: state 1 first; state 2, entered by the jump from anywhere, one below it
    // unless a condition already reaches it.
    std::array<int, kStateCount + 1> layer;
    layer.fill(kNone);
    // State 1 is always placed. State 2 is also always placed, either by the conditions or on
    // layer 1, so both count as reachable.
    layer[1] = 0;
    Layer(layer, arrows, {1});
    if (layer[2] == kNone) {
        layer[2] = 1;
        Layer(layer, arrows, {2});
    }
    // This snapshot is taken before the other groups are laid out, so states placed later count as
    // not reachable.
    std::array<bool, kStateCount + 1> reachable{};
    for (int s = 1; s <= kStateCount; ++s) {
        reachable[std::size_t(s)] = layer[std::size_t(s)] != kNone;
    }
    // The states nothing reaches but that lead somewhere: their own layers, from each one
    // that nothing of them reaches either.
    for (int s = 1; s <= kStateCount; ++s) {
        if (layer[std::size_t(s)] != kNone || !hasCondition[std::size_t(s)]) {
            continue;
        }
        // `entered` is whether another unreachable state leads into `s`; only states with no such
        // entry start a group of their own.
        bool entered = false;
        for (const Arrow &a : arrows) {
            entered = entered || (a.to == s && a.from != s && !reachable[std::size_t(a.from)]);
        }
        if (!entered) {
            layer[std::size_t(s)] = 0;
            Layer(layer, arrows, {s});
        }
    }
    // Here every candidate was entered by another unreachable state, as in a cycle 5→6→5. The
    // lowest-numbered state left becomes the start.
    for (int s = 1; s <= kStateCount; ++s) {
        if (layer[std::size_t(s)] == kNone && hasCondition[std::size_t(s)]) {
            layer[std::size_t(s)] = 0; // a cycle that nothing outside enters
            Layer(layer, arrows, {s});
        }
    }
    // States with no layer (neither reached nor leading anywhere) are left out of the diagram.
    for (int s = 1; s <= kStateCount; ++s) {
        if (layer[std::size_t(s)] == kNone) {
            continue;
        }
        DiagramState box;
        box.number = s;
        // The stored comment is CP1254 and is converted to UTF-8 here.
        box.comment = Cp1254ToUtf8(states[s - 1].Comment.view());
        box.outputs = OutputsText(states[s - 1]);
        box.reachable = reachable[std::size_t(s)];
        box.layer = layer[std::size_t(s)];
        d.states.push_back(std::move(box));
    }
    return d;
}

void LayOutStateDiagram(StateDiagram &d, const DiagramMetrics &m)
{
    // Indexed by state number, with null for states not drawn. The pointers point into `d.states`,
    // which must not change size while they are used.
    std::vector<DiagramState *> byNumber(kStateCount + 1, nullptr);
    std::vector<std::vector<int>> reached, others;
    for (DiagramState &s : d.states) {
        byNumber[std::size_t(s.number)] = &s;
        auto &group = s.reachable ? reached : others;
        // Each group grows to hold the state's layer; layers of the other group count from 0 for
        // each start.
        if (group.size() <= std::size_t(s.layer)) {
            group.resize(std::size_t(s.layer) + 1);
        }
        group[std::size_t(s.layer)].push_back(s.number);
    }
    std::vector<Arrow> arrows;
    for (const DiagramTransition &t : d.transitions) {
        arrows.push_back({t.from, t.to});
    }
    // Room on the left for the arrows that bulge out of the first column.
    const double left = m.margin + m.columnGap * 2;
    const double reachedWidth = PlaceGroup(reached, arrows, byNumber, m, left);
    double right = left + reachedWidth;
    if (!others.empty()) {
        // The other group sits right of the reached one, with four column gaps before it and four
        // after it.
        right +=
            PlaceGroup(others, arrows, byNumber, m, right + m.columnGap * 4) + m.columnGap * 4;
    }
    // The height follows the deeper of the two groups.
    std::size_t layers = std::max(reached.size(), others.size());
    d.width = right + m.columnGap * 2 + m.margin;
    d.height = 2 * m.margin + double(layers) * (m.boxHeight + m.layerGap) - m.layerGap;
    for (DiagramTransition &t : d.transitions) {
        const DiagramState *from = byNumber[std::size_t(t.from)];
        const DiagramState *to = byNumber[std::size_t(t.to)];
        // Only transitions whose two boxes are both drawn get routed.
        if (from && to) {
            Route(t, *from, *to, m);
        }
    }
    // Labels are separated only after every arrow is routed, since they start from each curve's
    // middle.
    SeparateLabels(d, m);
}

int StateAtPoint(const StateDiagram &d, double x, double y)
{
    // Returns the first box holding the point, in state order; the edges count as inside.
    for (const DiagramState &s : d.states) {
        if (x >= s.x && x <= s.x + s.width && y >= s.y && y <= s.y + s.height) {
            return s.number;
        }
    }
    return 0;
}

std::string StateDiagramDot(const StateDiagram &d)
{
    const std::string prefix(MachinePrefix(d.machine));
    std::string dot = "digraph " + prefix + " {\n";
    dot += "    rankdir=TB;\n";
    dot += "    node [shape=box, style=rounded, fontname=\"Helvetica\"];\n";
    dot += "    edge [fontname=\"Helvetica\", fontsize=10];\n";
    for (const DiagramState &s : d.states) {
        std::string label = std::to_string(s.number);
        // States 1 and 2 are tagged Rst and Jmp.
        label += s.number == 1 ? " (Rst)" : s.number == 2 ? " (Jmp)" : "";
        if (!s.comment.empty()) {
            // "\\n" writes a backslash and n, which DOT shows as a line break inside the label.
            label += "\\n" + Escape(s.comment);
        }
        if (!s.outputs.empty()) {
            label += "\\n" + s.outputs;
        }
        dot += "    s" + std::to_string(s.number) + " [label=\"" + label + "\"";
        if (!s.reachable) {
            dot += ", style=\"rounded,dashed\", color=grey50, fontcolor=grey50";
        }
        dot += "];\n";
    }
    for (const DiagramTransition &t : d.transitions) {
        dot += "    s" + std::to_string(t.from) + " -> s" + std::to_string(t.to) + " [label=\"C" +
               std::to_string(t.condition) + ": " + Escape(t.label) + "\"";
        dot += t.condition == 2 ? ", style=dashed" : "";
        // A self-loop's red takes precedence over the condition's colour, while C2 arrows stay
        // dashed either way.
        dot += t.selfLoop         ? ", color=red, fontcolor=red"
               : t.condition == 1 ? ", color=blue4"
                                  : ", color=darkgreen";
        dot += "];\n";
    }
    dot += "}\n";
    return dot;
}

} // namespace ziru
