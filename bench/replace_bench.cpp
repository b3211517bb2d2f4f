// SPDX-License-Identifier: GPL-3.0-or-later
// Replace Operand over a program that uses every cell: planning (every place, every check),
// the replacement as one undo step, and the replacement list the window offers.
#include "editor/editor_state.h"
#include "editor/operand_replace.h"
#include "editor/project_edits.h"
#include "model/operand_ref.h"
#include "model/project.h"
#include "support/full_program.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ziru;

struct FullProgram
{
    std::unique_ptr<Project> project = MakeProject();
    EditorState state;

    FullProgram()
    {
        test::FillEveryCell(project->model);
        TakeSnapshot(*project);
    }
};

void PlanAndReplace(benchmark::State &st)
{
    FullProgram f;
    const OperandRef from = *ParseOperand("Tmr2");
    const OperandRef to = *ParseOperand("Tmr31");
    std::size_t places = 0;
    for (auto _ : st) {
        const ReplacePlan plan = PlanReplacement(f.project->model, from, to, true);
        places = plan.places.size();
        benchmark::DoNotOptimize(ReplaceOperand(*f.project, f.state, plan));
        st.PauseTiming();
        UndoEdit(*f.project, f.state);
        st.ResumeTiming();
    }
    st.counters["places"] = double(places);
}
BENCHMARK(PlanAndReplace)->Unit(benchmark::kMillisecond);

void ReplacementList(benchmark::State &st)
{
    FullProgram f;
    const OperandRef from = *ParseOperand("Aux3");
    for (auto _ : st) {
        benchmark::DoNotOptimize(ReplacementCandidates(f.project->model, from, true));
    }
}
BENCHMARK(ReplacementList)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
