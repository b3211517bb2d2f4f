// SPDX-License-Identifier: GPL-3.0-or-later
// Export and import of the JSON form: a busy project (a full ladder and a record changed in
// every table) and a project of arbitrary bytes (every record differs from a new project,
// texts full of escapes), the worst case for size and time.
#include "model/project.h"
#include "model/project_json.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace ziru;

namespace {

std::unique_ptr<Project> FullLadder()
{
    auto project = MakeProject();
    ProjectModel &m = project->model;
    for (int n = 1; n <= kLadderLines; ++n) {
        for (int c = 1; c <= kContactColumns; ++c) {
            m.contact(c, n) = LadderCell{2, 1 + (n + c) % 28, n % 2};
            m.link(c, n) = 1;
        }
        m.coil(n) = LadderCell{4, 1 + n % 48, n % 6};
        m.lineComment(n).assign("line comment " + std::to_string(n));
    }
    for (auto &t : m.Timers) {
        t.TA = 123;
    }
    return project;
}

std::unique_ptr<Project> ArbitraryBytes()
{
    auto project = MakeProject();
    std::mt19937 random(7);
    for (auto &b : ModelBytes(project->model)) {
        b = std::uint8_t(random());
    }
    return project;
}

void Export(benchmark::State &state, const ProjectModel &model)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = ExportProjectJson(model);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["json_bytes"] = double(bytes);
}

void Import(benchmark::State &state, const ProjectModel &model)
{
    const std::string text = ExportProjectJson(model);
    auto target = MakeProject();
    for (auto _ : state) {
        const std::string error = ImportProjectJson(text, target->model);
        benchmark::DoNotOptimize(error.data());
    }
}

void BM_ExportFullLadder(benchmark::State &state)
{
    Export(state, FullLadder()->model);
}
void BM_ImportFullLadder(benchmark::State &state)
{
    Import(state, FullLadder()->model);
}
void BM_ExportArbitrary(benchmark::State &state)
{
    Export(state, ArbitraryBytes()->model);
}
void BM_ImportArbitrary(benchmark::State &state)
{
    Import(state, ArbitraryBytes()->model);
}

} // namespace

BENCHMARK(BM_ExportFullLadder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportFullLadder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportArbitrary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportArbitrary)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
