// SPDX-License-Identifier: GPL-3.0-or-later
// The edit history's costs: one step of one grid cell, undoing a paste of 256 lines, and
// the memory a one-cell step takes.
#include "editor/edit_labels.h"
#include "editor/line_clipboard.h"
#include "model/edit_history.h"
#include "model/operands.h"
#include "model/project.h"
#include "support/scripted_prompt.h"

#include <benchmark/benchmark.h>

using namespace ziru;

namespace {

void FillLadder(ProjectModel &model)
{
    for (int line = 1; line <= kLadderLines; ++line) {
        for (int c = 1; c <= kContactColumns; ++c) {
            LadderCell &cell = model.contact(c, line);
            cell.Kind = kDIn, cell.Index = 1 + (line + c) % 28;
            model.link(c, line) = 1;
        }
        model.coil(line).Kind = kAux;
        model.coil(line).Index = 1 + line % 48;
        model.lineComment(line).assign("line comment " + std::to_string(line));
    }
}

// Begin, the change of one contact cell, Commit: what every grid edit adds.
void BM_CommitOneCellStep(benchmark::State &state)
{
    auto project = MakeProject();
    int n = 0;
    for (auto _ : state) {
        ++n;
        RecordEdit(*project, kEditSetContact, {kLadderView, 1 + n % 256, 1}, [&] {
            LadderCell &cell = project->model.contact(1 + n % 5, 1 + n % 256);
            cell.Kind = kAux;
            cell.Index = 1 + n % 48;
        });
        if (project->history.stepCount() > 100000) {
            project->history.Clear();
        }
    }
}
BENCHMARK(BM_CommitOneCellStep);

// Undo and Redo of a paste that filled all 256 lines (each iteration one of the two).
void BM_UndoPasteOf256Lines(benchmark::State &state)
{
    auto source = MakeProject();
    FillLadder(source->model);
    const std::string text = LinesToClipboardText(source->model, 1, kLadderLines);
    auto project = MakeProject();
    EditorState editor;
    editor.selection = {1, 1};
    ScriptedPrompt prompt;
    if (!PasteLines(*project, editor, prompt, text)) {
        state.SkipWithError("paste refused");
        return;
    }
    state.counters["step_bytes"] = double(project->history.memoryBytes());
    bool undo = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(undo ? project->history.Undo(project->model)
                                      : project->history.Redo(project->model));
        undo = !undo;
    }
}
BENCHMARK(BM_UndoPasteOf256Lines);

// The history's memory per one-cell step, past its fixed part.
void BM_MemoryPerOneCellStep(benchmark::State &state)
{
    constexpr int kSteps = 1000;
    double perStep = 0;
    for (auto _ : state) {
        auto project = MakeProject();
        for (int n = 0; n < kSteps; ++n) {
            RecordEdit(*project, kEditSetContact, {}, [&] {
                LadderCell &cell = project->model.contact(1 + n % 5, 1 + n % 256);
                cell.Kind = n % 2 ? kAux : kDIn;
                cell.Index = 1 + n % 28;
            });
        }
        perStep = double(project->history.memoryBytes()) / kSteps;
    }
    state.counters["bytes_per_step"] = perStep;
}
BENCHMARK(BM_MemoryPerOneCellStep)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
