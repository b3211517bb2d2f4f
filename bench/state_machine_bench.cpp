// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project.h"
#include "params/state_diagram.h"
#include "params/state_renumbering.h"

#include <benchmark/benchmark.h>

#include <random>

// Insert State and Delete State with the renumbering of both machines' next states and
// the three menu lists (goal: under 1 ms each), and the layout of a full diagram of 48
// states and 96 transitions (goal: under 50 ms).
namespace {

using namespace ziru;

// Both machines full of conditions (none to state 48, so insertions are allowed) and
// every menu item a t.Set item of one of them.
std::unique_ptr<Project> BusyProject()
{
    auto project = MakeProject();
    std::mt19937 random(5);
    std::uniform_int_distribution<int> next(1, 47), operand(1, 17);
    for (int machine = 0; machine < kMachineCount; ++machine) {
        for (int i = 0; i < kStateCount; ++i) {
            StateRecord &s = project->model.StateMachines.states(machine)[i];
            s.C1Operand = operand(random), s.C1Next = next(random);
            s.C2Operand = operand(random), s.C2Next = next(random);
        }
    }
    for (auto &level : project->model.MenuItems) {
        for (MenuItem &item : level) {
            item.ItemType = 4 + int(random() % 2), item.ParamNo = next(random);
        }
    }
    return project;
}

// An insertion at row 3 followed by the deletion of row 3 (a fresh state, so nothing
// leads to it): two full renumberings per iteration.
void BM_InsertThenDeleteState(benchmark::State &state)
{
    auto project = BusyProject();
    ProjectModel &model = project->model;
    for (StateRecord *s : {model.StateMachines.StatesA, model.StateMachines.StatesB}) {
        for (int i = 0; i < kStateCount; ++i) {
            s[i].C1Next = std::max<std::int32_t>(s[i].C1Next, 4);
            s[i].C2Next = std::max<std::int32_t>(s[i].C2Next, 4);
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(InsertState(model, 0, 3));
        benchmark::DoNotOptimize(DeleteState(model, 0, 3));
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_InsertThenDeleteState)->Unit(benchmark::kMicrosecond);

void BM_DiagramLayout(benchmark::State &state)
{
    auto project = BusyProject();
    for (auto _ : state) {
        StateDiagram d = BuildStateDiagram(project->model, 0);
        LayOutStateDiagram(d, {});
        benchmark::DoNotOptimize(d);
    }
    const StateDiagram d = BuildStateDiagram(project->model, 0);
    state.SetLabel(std::to_string(d.states.size()) + " states, " +
                   std::to_string(d.transitions.size()) + " transitions");
}
BENCHMARK(BM_DiagramLayout)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
