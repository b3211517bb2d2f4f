// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/image/prepare_download.h"
#include "model/operands.h"
#include "model/project.h"

#include <benchmark/benchmark.h>

#include <memory>

// Building both device images, as Download and Erase do before opening the port: a new
// project, and a full one (five contacts of varied kinds, a link and a coil on all 256
// lines, every screen page and menu item in use with a value).
namespace {

using namespace ziru;

// Contact kinds cycle through eight entries of kKinds, with an inverter wherever c + l is a
// multiple of 9. Coil kinds cycle through five entries.
void FillLadder(ProjectModel &m)
{
    constexpr std::int32_t kKinds[] = {kDIn, kDQ, kAux, kTmr, kCnt, kDInFlt, kCntCmp, kAnCmp};
    constexpr std::int32_t kCoils[] = {kDQ, kAux, kTmr, kCnt, kScr};
    for (int l = 1; l <= kLadderLines; ++l) {
        for (int c = 1; c <= kContactColumns; ++c) {
            LadderCell &cell = m.contact(c, l);
            // For example, c = 4, l = 5 gives 9, an inverter, so its index and variant are 0. c =
            // 1, l = 1 gives kKinds[2], an auxiliary contact with index 2 and variant 1.
            cell.Kind = (c + l) % 9 == 0 ? kInverter : kKinds[(c + l) % 8];
            cell.Index = cell.Kind == kInverter ? 0 : 1 + (l % 16);
            cell.Variant = cell.Kind == kInverter ? 0 : l % 4;
            // Link values run 0..11, one value per line.
            m.link(c, l) = l % 12;
        }
        LadderCell &coil = m.coil(l);
        coil.Kind = kCoils[l % 5];
        coil.Index = 1 + l % 20;
        coil.Variant = l % 3;
    }
}

void FillScreensAndMenus(ProjectModel &m)
{
    // Screens 1..32, each with pages 1..4, are all made active. Every page has value parameter 1,
    // and ParamType runs 1..20.
    for (int s = 1; s <= 32; ++s) {
        for (int p = 1; p <= 4; ++p) {
            ScreenPage &page = m.page(s, p);
            page.Active = 1;
            page.Line1 = "\xDE"
                         "ifre \xF0\xFC\xFE\xFD\xF6\xE7 12\xB0"
                         "C";
            page.Line2 = "Line two";
            page.ParamType = 1 + (s + p) % 20;
            page.ParamNo = 1;
        }
    }
    // Menu arrays are indexed from 0 here. Every item gets EndMark 0, a type cycling 0..11, and
    // parameter 1.
    for (int l = 0; l < kMenuLevels; ++l) {
        for (int i = 0; i < kMenuItemsPerLevel; ++i) {
            MenuItem &item = m.MenuItems[l][i];
            item.EndMark = 0;
            item.ItemType = i % 12;
            item.ParamNo = 1;
        }
    }
}

// Builds once before timing and skips the benchmark if the model does not build, so only
// successful builds are timed. The same program and parameter images are rebuilt in place on every
// iteration.
void BuildImages(benchmark::State &state, const ProjectModel &model)
{
    auto program = std::make_unique<ProgramImage>();
    auto param = std::make_unique<ParamImage>();
    if (!BuildDeviceImages(model, *program, *param).ok()) {
        state.SkipWithError("the model does not build");
        return;
    }
    for (auto _ : state) {
        const ImageBuildResult result = BuildDeviceImages(model, *program, *param);
        benchmark::DoNotOptimize(result.ok());
        // Passing the program data to DoNotOptimize keeps the build's writes into the image from
        // being discarded.
        benchmark::DoNotOptimize(program->data());
    }
}

void BM_BuildImagesNewProject(benchmark::State &state)
{
    auto project = MakeProject();
    BuildImages(state, project->model);
}
BENCHMARK(BM_BuildImagesNewProject);

void BM_BuildImagesFullProject(benchmark::State &state)
{
    auto project = MakeProject();
    FillLadder(project->model);
    FillScreensAndMenus(project->model);
    BuildImages(state, project->model);
}
BENCHMARK(BM_BuildImagesFullProject);

} // namespace

BENCHMARK_MAIN();
