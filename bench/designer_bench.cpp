// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project.h"
#include "params/menu_design.h"
#include "params/screen_design.h"
#include "support/scripted_prompt.h"
#include "ui/designers/menu_designer_form.h"
#include "ui/designers/run_time_screen_form.h"

#include <benchmark/benchmark.h>

// Refreshing the screen and menu designers after an edit: the preview of the selected
// page or item, the cells of the grid, and the windows' whole refresh (grid, settings,
// labels and preview). Each must stay under a millisecond.
namespace {

using namespace ziru;

// A screen with a value and Turkish letters, so the preview converts and marks.
std::unique_ptr<Project> DesignedProject()
{
    // Every benchmark in this file calls this once, before its timed loop, so building the project
    // and the designed page never counts in the measured time.
    auto project = MakeProject();
    // Screen 7, page 2 is the page the screen benchmarks read back through ScreenPreview(..., 7,
    // 2) and SelectScreen(7), so the text and value set here are what gets converted and placed.
    ScreenPage &page = project->model.page(7, 2);
    page.Line1.assign("S\xFD"
                      "cakl\xFD"
                      "k \xD6l\xE7\xFC"
                      "m");
    // ParamType, Row and Column give the page a value at row 2, column 9. The preview must place
    // that value as well as the text, which is the path these benchmarks time.
    page.ParamType = 17;
    page.Row = 2;
    page.Column = 9;
    // The first 20 items of this level get EndMark 0, and i % 12 gives item types 0..11 and then
    // 0..7 again, so the grid holds items of every type.
    for (int i = 0; i < 20; ++i) {
        project->model.MenuItems[1][i].EndMark = 0;
        project->model.MenuItems[1][i].ItemType = i % 12;
    }
    return project;
}

// One iteration is one preview of screen 7, page 2, which is the text the designer shows for the
// selected page.
void ScreenPagePreview(benchmark::State &state)
{
    auto project = DesignedProject();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScreenPreview(project->model, 7, 2));
    }
}
BENCHMARK(ScreenPagePreview)->Unit(benchmark::kMicrosecond);

// One iteration fills every cell of screen 7's grid, kPagesPerScreen rows by kScreenColumnCount
// columns. The reported time is therefore a whole grid, not a single cell.
void ScreenGridCells(benchmark::State &state)
{
    auto project = DesignedProject();
    for (auto _ : state) {
        for (int page = 1; page <= kPagesPerScreen; ++page) {
            for (int column = 0; column < kScreenColumnCount; ++column) {
                benchmark::DoNotOptimize(ScreenCell(project->model, 7, page, column, true));
            }
        }
    }
}
BENCHMARK(ScreenGridCells)->Unit(benchmark::kMicrosecond);

// One iteration fills a full menu grid for level 2 and then the preview of item 5.
void MenuGridCellsAndPreview(benchmark::State &state)
{
    auto project = DesignedProject();
    for (auto _ : state) {
        for (int item = 1; item <= kMenuItemsPerLevel; ++item) {
            for (int column = 0; column < kMenuColumnCount; ++column) {
                benchmark::DoNotOptimize(MenuCell(project->model, 2, item, column, true));
            }
        }
        benchmark::DoNotOptimize(MenuItemPreview(project->model, 2, 5));
    }
}
BENCHMARK(MenuGridCellsAndPreview)->Unit(benchmark::kMicrosecond);

// The form is activated and screen 7 is selected once, before the loop. Only UpdateCells is timed,
// and every call starts from a form that already shows the designed screen.
void ScreenWindowRefresh(benchmark::State &state)
{
    auto project = DesignedProject();
    ScriptedPrompt prompt;
    TRunTimeScreenForm form(*project, prompt);
    form.FormActivate();
    form.SelectScreen(7);
    for (auto _ : state) {
        form.UpdateCells();
    }
}
BENCHMARK(ScreenWindowRefresh)->Unit(benchmark::kMicrosecond);

// Same setup as the screen refresh, but only the preview rebuild in UpdateLCDStringGrid is timed,
// apart from the grid.
void ScreenWindowPreview(benchmark::State &state)
{
    auto project = DesignedProject();
    ScriptedPrompt prompt;
    TRunTimeScreenForm form(*project, prompt);
    form.FormActivate();
    form.SelectScreen(7);
    for (auto _ : state) {
        form.UpdateLCDStringGrid();
    }
}
BENCHMARK(ScreenWindowPreview)->Unit(benchmark::kMicrosecond);

// Same pattern for the menu designer: activation and selecting level 2 happen outside the timed
// loop, and each iteration refreshes its cells.
void MenuWindowRefresh(benchmark::State &state)
{
    auto project = DesignedProject();
    ScriptedPrompt prompt;
    TV21MenuDesignerForm form(*project, prompt);
    form.FormActivate();
    form.SelectLevel(2);
    for (auto _ : state) {
        form.UpdateCells();
    }
}
BENCHMARK(MenuWindowRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
