#include "model/project.h"
#include "params/param_tables.h"

#include <benchmark/benchmark.h>

// Filling a parameter table from the model, as its window, its printout and `ziru show`
// do, and one edit function call. Both must stay far below a millisecond.
namespace {

using namespace ziru;

void BM_FillTable(benchmark::State &state)
{
    const ParamTable &table = *ParamTables()[std::size_t(state.range(0))];
    auto project = MakeProject();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FillTable(table, project->model, false));
    }
    state.SetLabel(std::string(table.name()));
}
BENCHMARK(BM_FillTable)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);

// The costliest edit: a timer's tA.Max with its range check and follow-up of tA.
void BM_EditTimerMaximum(benchmark::State &state)
{
    const ParamTable &table = TimersTable();
    auto project = MakeProject();
    const int column = table.FindColumn("tA.Max.");
    std::int32_t n = 0;
    for (auto _ : state) {
        n = (n + 7) % 9999;
        benchmark::DoNotOptimize(table.Edit(project->model, 3, column, CellInput::Number(n)));
    }
}
BENCHMARK(BM_EditTimerMaximum)->Unit(benchmark::kMicrosecond);

void BM_EditLadderComment(benchmark::State &state)
{
    const ParamTable &table = AuxiliariesTable();
    auto project = MakeProject();
    const int column = table.FindColumn("Ladder Comment (LC)");
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            table.Edit(project->model, 48, column, CellInput::Text("Pompa çalışıyor")));
    }
}
BENCHMARK(BM_EditLadderComment)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
