// SPDX-License-Identifier: GPL-3.0-or-later
#include "insight/cross_reference.h"
#include "insight/model_compare.h"
#include "model/project.h"
#include "support/full_program.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

// The cross-reference of a full program (every cell used, comparators, screens, menus and
// states naming operands) and the compare of two full models: an edited copy (cells and
// parameters changed, a line inserted) and two unrelated random images, the worst case.
namespace {

using namespace ziru;

// Starts from every ladder cell filled, then makes the counter comparators, screen pages, menu
// items and both state machines name operands, so each of these sources adds uses to the
// cross-reference.
std::unique_ptr<Project> FullProject()
{
    auto project = MakeProject();
    ProjectModel &m = project->model;
    test::FillEveryCell(m);
    // Parameter A's type cycles 0..2, and its number is the comparator's position plus one.
    for (int n = 0; n < kCounterComparatorCount; ++n) {
        m.CounterComparators[n].ParamAType = n % 3;
        m.CounterComparators[n].ParamANo = 1 + n;
    }
    // Screens run from 1 up to, but not including, kScreenCount. ParamType cycles 1..18, and
    // ParamNo alternates between 2 and 1 on odd and even screens.
    for (int s = 1; s < kScreenCount; ++s) {
        for (int p = 1; p <= kPagesPerScreen; ++p) {
            m.page(s, p).Active = 1;
            m.page(s, p).ParamType = 1 + (s + p) % 18;
            m.page(s, p).ParamNo = 1 + (s % 2);
        }
    }
    for (int level = 0; level < kMenuLevels; ++level) {
        for (int item = 0; item < kMenuItemsPerLevel; ++item) {
            m.MenuItems[level][item].EndMark = 0;
            m.MenuItems[level][item].ItemType = item % 12;
            m.MenuItems[level][item].ParamNo = 1 + item % 2;
        }
    }
    for (int machine = 0; machine < 2; ++machine) {
        for (int s = 0; s < kStateCount; ++s) {
            // Condition operands cycle 1..17, with the second one offset by 5: state 0 gets 1 and
            // 6, and state 12 gets 13 and 1.
            m.StateMachines.states(machine)[s].C1Operand = 1 + s % 17;
            m.StateMachines.states(machine)[s].C2Operand = 1 + (s + 5) % 17;
        }
    }
    return project;
}

void BM_CrossReferenceFullProgram(benchmark::State &state)
{
    const auto project = FullProject();
    std::size_t uses = 0;
    for (auto _ : state) {
        // uses is reset inside the loop, so the counter reports the total of one cross-reference,
        // not a sum over iterations.
        const std::vector<XrefEntry> entries = CrossReference(project->model, true);
        uses = 0;
        for (const XrefEntry &e : entries) {
            uses += e.uses.size();
        }
        benchmark::DoNotOptimize(uses);
    }
    state.counters["uses"] = static_cast<double>(uses);
}
BENCHMARK(BM_CrossReferenceFullProgram)->Unit(benchmark::kMillisecond);

void BM_CompareEditedFullModels(benchmark::State &state)
{
    const auto a = FullProject();
    // b is a copy of the full model, and the edits go through its byte view.
    ProjectModel b = a->model;
    std::mt19937 random(3);
    auto bytes = ModelBytes(b);
    // 200 random positions are overwritten with random bytes. A position can be hit more than
    // once, so fewer than 200 bytes may change.
    for (int e = 0; e < 200; ++e) {
        bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    }
    // Elements 40 to kLadderLines - 2 of the coils move up one place, and Coils[40] keeps its
    // value. That value now appears twice, as after inserting a line in the coil column.
    std::memmove(&b.Coils[41], &b.Coils[40], sizeof(LadderCell) * (kLadderLines - 41));
    std::size_t entries = 0;
    for (auto _ : state) {
        entries = CompareModels(a->model, b, true).entries.size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_CompareEditedFullModels)->Unit(benchmark::kMillisecond);

void BM_CompareRandomModels(benchmark::State &state)
{
    // Both models start value-initialized, and then every byte is drawn from one generator, a's
    // bytes first and then b's. The two images share no structure.
    ProjectModel a{};
    ProjectModel b{};
    std::mt19937 random(4);
    for (ProjectModel *m : {&a, &b}) {
        for (std::uint8_t &byte : ModelBytes(*m)) {
            byte = static_cast<std::uint8_t>(random());
        }
    }
    std::size_t entries = 0;
    for (auto _ : state) {
        entries = CompareModels(a, b, true).entries.size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_CompareRandomModels)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
