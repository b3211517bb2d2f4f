// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/syntax_check.h"
#include "check/warnings_check.h"
#include "model/operands.h"
#include "model/project.h"

#include <benchmark/benchmark.h>

#include <vector>

// Both program checks over a full program: 256 lines, five contacts and a coil on every
// line, a parallel branch every eighth line, every coil a different operand input so the
// syntax check runs all three phases to the end.
namespace {

using namespace ziru;

struct CoilOp
{
    std::int32_t kind, index, type;
};

std::vector<CoilOp> DistinctCoils()
{
    std::vector<CoilOp> coils;
    const auto add = [&coils](std::int32_t kind, int count, std::int32_t type) {
        for (int i = 1; i <= count; ++i) {
            coils.push_back({kind, i, type});
        }
    };
    add(kDQ, 20, kCoilLevel);
    add(kAux, 48, kCoilLevel);
    add(kTmr, 32, kTmrStart);
    add(kTmr, 32, kTmrReset);
    add(kCnt, 32, kCntCount);
    add(kCnt, 18, kCntReset);
    add(kScr, 32, kCoilToggle);
    add(kSmA, 20, 0);
    add(kSmB, 20, 0);
    add(kTmrTick, 2, 0);
    return coils;
}

std::unique_ptr<Project> FullProgram()
{
    auto project = MakeProject();
    ProjectModel &m = project->model;
    const std::int32_t contactKinds[] = {kDIn, kDQ, kAux, kTmr, kCnt, kCntCmp, kAnCmp, kSmA};
    const std::vector<CoilOp> coils = DistinctCoils();
    for (int line = 1; line <= kLadderLines; ++line) {
        for (int c = 1; c <= kContactColumns; ++c) {
            const std::int32_t kind = contactKinds[(line + c) % 8];
            const int limit = ContactIndexLimit(kind);
            m.contact(c, line) = {kind, 1 + (line * 7 + c) % limit, (line + c) % 4};
            m.link(c, line) = 1;
        }
        const CoilOp &coil = coils[std::size_t(line - 1)];
        m.coil(line) = {coil.kind, coil.index, coil.type};
    }
    // A branch around column 1: line n's contact 1 in parallel with line n + 1's.
    for (int line = 1; line < kLadderLines; line += 8) {
        m.link(1, line) = 2;     // L R D
        m.link(1, line + 1) = 7; // L R U D
        m.link(1, line + 2) = 3; // L R U
    }
    for (TimerRecord &t : m.Timers) {
        t.Retentive = 1;
    }
    return project;
}

void BM_CheckSyntax(benchmark::State &state)
{
    const auto project = FullProgram();
    if (!CheckSyntax(project->model, true).ok) {
        state.SkipWithError("the benchmark program does not pass the syntax check");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckSyntax(project->model, true));
    }
}
BENCHMARK(BM_CheckSyntax)->Unit(benchmark::kMicrosecond);

void BM_CheckWarnings(benchmark::State &state)
{
    const auto project = FullProgram();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckWarnings(project->model, true));
    }
}
BENCHMARK(BM_CheckWarnings)->Unit(benchmark::kMicrosecond);

// What the Simulation button and Download run: the syntax check, then the warnings.
void BM_BothChecks(benchmark::State &state)
{
    const auto project = FullProgram();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckSyntax(project->model, false));
        benchmark::DoNotOptimize(CheckWarnings(project->model, false));
    }
}
BENCHMARK(BM_BothChecks)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
