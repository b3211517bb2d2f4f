// SPDX-License-Identifier: GPL-3.0-or-later
// Repaint cost of the ladder grid: the visible area of a 1400 x 860 window (at 100 % and
// zoomed to 300 %) and all 256 lines, in the editor and in simulation, over a program that
// uses every cell.
#include "editor/cell_pictures.h"
#include "model/operands.h"
#include "model/project.h"
#include "model/text_codec.h"
#include "support/full_program.h"
#include "ui/main/ladder_draw_grid.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace ziru;
using ziru::test::FillEveryCell;

// Holds one grid over a program where every cell is used. The power and contact-state maps reach
// the grid through the draw context only while simulating; otherwise the context passes null for
// both.
struct GridFixture
{
    std::unique_ptr<Project> project = MakeProject();
    PowerMap power;
    ContactStateMap states;
    bool simulating = false;
    // Members initialize in declaration order. The grid is declared after project, power and
    // states because its initializer reads project->model; it is also destroyed first, before the
    // data its context lambda reads.
    LadderDrawGrid grid{project->model};

    GridFixture(bool simulate, bool electrical) : simulating(simulate)
    {
        FillEveryCell(project->model);
        project->model.DiagramMode = electrical ? 1 : 0;
        for (int line = 1; line <= kLadderLines; ++line) {
            for (int c = 0; c <= 5; ++c) {
                power.set(c, line, (line + c) % 3 != 0);
            }
            for (int c = 1; c <= 5; ++c) {
                states.set(c, line, (line * c) % 2 == 0);
            }
        }
        // The lambda captures this and reads simulating at every draw, so the fixture's flag
        // decides whether the power and state maps are drawn.
        grid.setContextSource([this] {
            return GridDrawContext{simulating, SymbolSetOf(project->model), GridCell{3, 3},
                                   simulating ? &power : nullptr, simulating ? &states : nullptr};
        });
        // WA_DontShowOnScreen lets show() and the resize lay out the grid without a visible
        // window, so the viewport can be rendered into an image.
        grid.setAttribute(Qt::WA_DontShowOnScreen);
        grid.resize(1380, 800);
        grid.show();
    }
};

void VisibleRepaint(benchmark::State &st)
{
    GridFixture f(st.range(0) != 0, st.range(1) != 0);
    // The third argument is the zoom percent, 100 or 300. The image is then sized to the viewport.
    f.grid.setZoom(int(st.range(2)));
    QImage image(f.grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        f.grid.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    const std::string label = std::string(st.range(0) ? "simulation" : "editor") +
                              (st.range(1) ? ", electrical" : ", ladder") + ", " +
                              std::to_string(st.range(2)) + " %";
    st.SetLabel(label);
    // Only when this environment variable is set, the last rendered frame is saved as a PNG named
    // from its value plus the three arguments. For example, simulation, ladder, 300 % gives the
    // value followed by "10_300.png".
    if (const char *out = std::getenv("ZIRU_GRID_BENCH_IMAGE")) {
        // A look at what was timed.
        image.save(QString::fromLocal8Bit(out) + QString::number(st.range(0)) +
                   QString::number(st.range(1)) + QLatin1Char('_') + QString::number(st.range(2)) +
                   QStringLiteral(".png"));
    }
}
BENCHMARK(VisibleRepaint)
    ->ArgsProduct({{0, 1}, {0, 1}, {100, 300}})
    ->Unit(benchmark::kMillisecond);

void AllLinesRepaint(benchmark::State &st)
{
    GridFixture f(st.range(0) != 0, false);
    // The image is sized to the whole grid: width up to the left edge of the column past the last
    // one, and height the header plus one row per ladder line.
    QImage image(f.grid.columnLeft(kGridColumnCount),
                 kHeaderRowHeight + kLadderLines * kLineRowHeight,
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        QPainter painter(&image);
        f.grid.paintRows(painter, 1, kLadderLines);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    st.SetLabel(st.range(0) ? "simulation" : "editor");
}
BENCHMARK(AllLinesRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
