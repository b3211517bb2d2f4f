// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/operands.h"
#include "model/project.h"
#include "sim/simulation_coverage.h"
#include "sim/simulation_panel.h"
#include "support/ladder_lines.h"

#include <benchmark/benchmark.h>

#include <memory>

// Figures of the simulation engine: one evaluation pass of a full program, a scan of
// an oscillating program (15 passes), and an hour of relay time of a busy program; the
// scan and the hour with the simulation coverage off and on.
namespace ziru {
namespace {

using test::Cell;

// The coil of line l (1..256): every kind of coil, each operand at most once per type.
LadderCell CoilOfLine(int l)
{
    if (l <= 48) {
        return Cell(kAux, l, l % 3 == 0 ? kCoilToggle : kCoilLevel);
    }
    if (l <= 68) {
        return Cell(kDQ, l - 48);
    }
    if (l <= 100) {
        return Cell(kTmr, l - 68, kTmrStart);
    }
    if (l <= 132) {
        return Cell(kCnt, l - 100, kCntCount);
    }
    if (l <= 164) {
        return Cell(kCnt, l - 132, kCntReset);
    }
    if (l <= 196) {
        return Cell(kScr, l - 164, l % 2 == 0 ? kCoilLevel : kCoilToggle);
    }
    if (l <= 216) {
        return Cell(kSmA, l - 196);
    }
    if (l <= 236) {
        return Cell(kSmB, l - 216);
    }
    if (l <= 238) {
        return Cell(kTmrTick, l - 236);
    }
    return Cell(kTmr, l - 238, kTmrReset);
}

// 256 lines of five contacts each, mixing every contact kind and variant.
std::unique_ptr<ProjectModel> FullProgram()
{
    auto m = std::make_unique<ProjectModel>();
    InitializeLadder(*m);
    for (int l = 1; l <= kLadderLines; ++l) {
        m->contact(1, l) = Cell(kDIn, 1 + l % 28, l % 4 == 0 ? kNormallyClosed : kNormallyOpen);
        m->contact(2, l) = Cell(kTmr, 1 + l % 32, l % 5 == 0 ? kRisingEdge : kNormallyOpen);
        m->contact(3, l) = Cell(kAux, 1 + l % 48, kNormallyClosed);
        m->contact(4, l) = l % 3 == 0 ? Cell(kCntCmp, 1 + l % 32) : Cell(kInverter, 0);
        m->contact(5, l) = Cell(l % 2 == 0 ? kSmA : kAnCmp, 1 + l % 16);
        for (int c = 1; c <= kLinkColumns; ++c) {
            m->link(c, l) = 1;
        }
        m->coil(l) = CoilOfLine(l);
    }
    return m;
}

// The full program made busy: flashing timers, counters that wrap through their
// comparators, analog comparators on the PTCs, both state machines stepping on their
// timers, screens switching.
std::unique_ptr<ProjectModel> BusyProgram()
{
    auto m = FullProgram();
    for (int l = 1; l <= kLadderLines; ++l) {
        m->contact(1, l) = Cell(kWire, 0);
        m->contact(3, l) = Cell(kWire, 0);
        m->contact(4, l) = Cell(kWire, 0);
        m->contact(5, l) = Cell(kWire, 0);
    }
    for (int n = 0; n < 32; ++n) {
        m->Timers[n].TimerFunction = 8; // flashing
        m->Timers[n].TA = 3 + n % 7;
        m->Timers[n].TimeUnit = n % 2;
        m->Counters[n].Preset = 5 + n;
        m->CounterComparators[n].ParamANo = 1 + n;
        m->CounterComparators[n].Operator = 1 + n % 5;
        m->CounterComparators[n].ParamBType = 1;
        m->CounterComparators[n].ParamBNo = 1 + n;
    }
    for (int n = 0; n < 16; ++n) {
        m->AnalogComparators[n].Operator = 6 + n % 2;
        m->AnalogComparators[n].ParamBType = 2;
        m->AnalogComparators[n].ParamBNo = 1 + n;
        m->AnalogComparators[n].Preset = 20 + n;
        m->AnalogComparators[n].FilterOn = 5;
    }
    for (int machine = 0; machine < 2; ++machine) {
        StateRecord *states = machine == 0 ? m->StateMachines.StatesA : m->StateMachines.StatesB;
        for (int s = 0; s < kStateCount; ++s) {
            states[s].C1Operand = 1; // on the timer to the next state
            states[s].TSet = 2 + s % 5;
            states[s].Q[s % 16] = 1 + s % 2;
        }
    }
    // Every timer flashes from the start.
    for (int l = 69; l <= 100; ++l) {
        m->contact(2, l) = Cell(kWire, 0);
    }
    // Counters reset through their comparators, so they keep counting.
    for (int l = 133; l <= 164; ++l) {
        m->contact(2, l) = Cell(kCntCmp, l - 132);
    }
    // Counter counts from timer edges; screens from counters; machines enabled.
    for (int l = 101; l <= 132; ++l) {
        m->contact(2, l) = Cell(kTmr, l - 100, kRisingEdge);
    }
    for (int l = 165; l <= 196; ++l) {
        m->contact(2, l) = Cell(kCnt, l - 164);
    }
    m->contact(2, 200) = Cell(kWire, 0); // SmAEn
    m->contact(2, 220) = Cell(kWire, 0); // SmBEn
    for (int l : {197, 198, 217, 218}) { // SmxRst and SmxJmp never powered
        m->contact(2, l) = Cell(kInverter, 0);
    }
    return m;
}

void BM_EvaluationPassFullProgram(benchmark::State &state)
{
    auto m = FullProgram();
    Simulator sim(*m);
    SimulationPanel panel(sim);
    panel.Start();
    for (auto _ : state) {
        sim.RunPass();
        benchmark::DoNotOptimize(sim.state().power[5][255]);
    }
}
BENCHMARK(BM_EvaluationPassFullProgram)->Unit(benchmark::kMicrosecond);

void BM_WorstCaseScan(benchmark::State &state)
{
    auto m = FullProgram();
    // Every line oscillates: its coil's own output read through a normally closed contact.
    for (int l = 1; l <= kLadderLines; ++l) {
        m->contact(1, l) = Cell(kAux, 1 + (l - 1) % 48, kNormallyClosed);
        for (int c = 2; c <= kContactColumns; ++c) {
            m->contact(c, l) = Cell(kWire, 0);
        }
        m->coil(l) = Cell(kAux, 1 + (l - 1) % 48);
    }
    Simulator sim(*m);
    SimulationPanel panel(sim);
    panel.Start();
    for (auto _ : state) {
        sim.PerformSimulation();
        if (sim.lastScanPasses() != kMaxPasses) {
            state.SkipWithError("the scan did not run 15 passes");
        }
    }
}
BENCHMARK(BM_WorstCaseScan)->Unit(benchmark::kMicrosecond);

// A scan of the full program, without coverage (0) and with it (1): coverage may not
// slow a plain scan, and costs at most as much again when on.
void BM_ScanFullProgram(benchmark::State &state)
{
    auto m = FullProgram();
    Simulator sim(*m);
    SimulationCoverage coverage(*m);
    if (state.range(0) == 1) {
        sim.SetCoverage(&coverage);
    }
    SimulationPanel panel(sim);
    panel.Start();
    for (auto _ : state) {
        sim.PerformSimulation();
        benchmark::DoNotOptimize(sim.state().power[5][255]);
    }
    state.counters["passes_per_scan"] = sim.lastScanPasses();
}
BENCHMARK(BM_ScanFullProgram)->ArgName("coverage")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_OneHourOfRelayTime(benchmark::State &state)
{
    auto m = BusyProgram();
    Simulator sim(*m);
    SimulationCoverage coverage(*m);
    if (state.range(0) == 1) {
        sim.SetCoverage(&coverage);
    }
    SimulationPanel panel(sim);
    long scans = 0;
    for (auto _ : state) {
        panel.Start();
        for (int tick = 0; tick < 36000; ++tick) {
            scans += panel.Tick();
        }
    }
    state.counters["scans_per_hour"] =
        benchmark::Counter(double(scans) / double(state.iterations()));
    state.counters["SmA_state"] = sim.state().machines[0].state;
    state.counters["Cnt1"] = sim.state().counters[0].count;
}
BENCHMARK(BM_OneHourOfRelayTime)
    ->ArgName("coverage")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
} // namespace ziru

BENCHMARK_MAIN();
