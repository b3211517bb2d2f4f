// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project.h"
#include "params/analog_comparator_rules.h"
#include "params/param_tables.h"
#include "params/table_registry.h"

#include <benchmark/benchmark.h>

// Filling a parameter table from the model, as its window, its printout and `ziru show`
// do, and one edit function call. Both must stay far below a millisecond.
namespace {

using namespace ziru;

// Registered from main for every table of the registry (one run per table, named after it).
void BM_FillTable(benchmark::State &state, const ParamTable *table)
{
    auto project = MakeProject();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FillTable(*table, project->model, false));
    }
}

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

// A comparator's kind, which resets its number, and the condition line the window then
// writes under the grid.
void BM_EditCounterComparatorKind(benchmark::State &state)
{
    const ParamTable &table = CounterComparatorsTable();
    auto project = MakeProject();
    const int column = table.FindColumn("Parameter A");
    int kind = 0;
    for (auto _ : state) {
        kind = (kind + 1) % 3;
        benchmark::DoNotOptimize(table.Edit(project->model, 17, column, CellInput::Item(kind)));
        benchmark::DoNotOptimize(table.conditionLines(project->model, 17, true));
    }
}
BENCHMARK(BM_EditCounterComparatorKind)->Unit(benchmark::kMicrosecond);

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

// Choosing an analog comparator's hysteresis operator and the condition lines and the
// LCD format marks the window then recomputes.
void BM_EditAnalogComparatorOperator(benchmark::State &state)
{
    const ParamTable &table = AnalogComparatorsTable();
    auto project = MakeProject();
    const int column = table.FindColumn("Operator");
    int op = 0;
    for (auto _ : state) {
        op = (op + 1) % 8;
        benchmark::DoNotOptimize(table.Edit(project->model, 9, column, CellInput::Item(op)));
        benchmark::DoNotOptimize(table.conditionLines(project->model, 9, true));
        benchmark::DoNotOptimize(CheckAnCmpLCDFormats(project->model));
    }
}
BENCHMARK(BM_EditAnalogComparatorOperator)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    for (const ParamTable *table : ParamTables()) {
        benchmark::RegisterBenchmark(("BM_FillTable/" + std::string(table->name())).c_str(),
                                     BM_FillTable, table)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
