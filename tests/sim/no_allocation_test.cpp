// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulation_panel.h"
#include "sim_test_support.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation of this process is counted, so that a scan can be shown to
// allocate nothing.
namespace {
// Atomic, so allocations on any thread are counted without a data race.
std::atomic<long> gAllocations{0};
}

// Replacing the global operator new counts every allocation of the test binary. A zero size asks
// malloc for one byte, since malloc(0) may return null, which would then be taken as failure.
void *operator new(std::size_t size)
{
    ++gAllocations;
    if (void *p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void *operator new[](std::size_t size)
{
    // Array new goes through the counting new, so each array allocation is counted once.
    return operator new(size);
}
// The replaced deletes release with std::free to match the malloc in new; the sized forms ignore
// the size.
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete[](void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace ziru {
namespace {

using test::AddLine;
using test::Cell;

TEST(SimulatorAllocation, ScansTicksAndPanelActionsAllocateNothing)
{
    auto m = test::NewModel();
    m->Timers[0].TimerFunction = 8;
    m->Timers[0].TA = 3;
    m->Counters[0].Preset = 4;
    m->StateMachines.StatesA[0].C1Operand = 2;
    m->StateMachines.StatesA[0].C1Next = 2;
    m->StateMachines.StatesA[1].C1Operand = 1;
    m->StateMachines.StatesA[1].C1Next = 1;
    m->StateMachines.StatesA[1].Q[0] = 2;
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kTmr, 1));
    AddLine(*m, 2, {Cell(kTmr, 1, kRisingEdge)}, Cell(kCnt, 1));
    AddLine(*m, 3, {Cell(kCnt, 1)}, Cell(kScr, 3, kCoilToggle));
    AddLine(*m, 4, {}, Cell(kSmA, kSmEn));
    AddLine(*m, 5, {Cell(kTmr, 1)}, Cell(kSmA, 5));
    AddLine(*m, 6, {Cell(kSmA, 1)}, Cell(kDQ, 1, kCoilToggle));
    AddLine(*m, 7, {Cell(kAnCmp, 1), Cell(kRTCWA, 1)}, Cell(kAux, 48));
    Simulator sim(*m);
    SimulationPanel panel(sim);
    // The count starts after the simulator and panel are built, so only Start, the panel actions
    // and the ticks are measured.
    const long before = gAllocations.load();
    panel.Start();
    panel.SetLatching(InputGroup::kDiscreteInputs, 1, true);
    panel.InputMouseDown(InputGroup::kDiscreteInputs, 1);
    panel.InputMouseUp(InputGroup::kDiscreteInputs, 1);
    for (int i = 0; i < 2000; ++i) {
        panel.Tick();
        // On every 50th tick, 40 times in the 2000, each kind of panel action also runs, so an
        // allocation in any of them would show.
        if (i % 50 == 0) {
            panel.InputMouseDown(InputGroup::kDiscreteInputs, 2);
            panel.InputMouseUp(InputGroup::kDiscreteInputs, 2);
            panel.MoveAnalogInput(1, i % 101);
            panel.MoveClock(2010, 1 + i % 12, 31, i % 1440);
            panel.PressPassword(1);
            panel.ClickOutput(kDQ, 2);
        }
    }
    const long during = gAllocations.load() - before;
    EXPECT_EQ(during, 0);
    // A counter above zero shows that the ladder really ran, so a count of zero allocations means
    // something.
    EXPECT_GT(sim.state().counters[0].count, 0) << "the program really ran";
}

} // namespace
} // namespace ziru
