// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/grid_maps.h"
#include "sim/simulation_panel.h"
#include "sim_test_support.h"

namespace ziru {
namespace {

using test::AddLine;
using test::Cell;
using test::NewModel;

TEST(ScanEngine, LevelCoilFollowsItsInputInTheSameScan)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    EXPECT_SCRIPT_PASSES(*m, R"(
        expect DQ1 off
        set DIn1 on
        expect DQ1 on
        set DIn1 off
        expect DQ1 off
        press DIn1
        expect DQ1 off   # released again at once
    )");
}

TEST(ScanEngine, ParallelBranchesJoinedByAVerticalRunPowerTheCoil)
{
    auto m = NewModel();
    // DIn2 sits in column 1 of row 2. With the two links it forms a second path beside DIn1, so
    // either contact alone powers DQ1.
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    m->link(1, 1) = 2; // horizontal with a branch down
    m->contact(1, 2) = Cell(kDIn, 2);
    m->link(1, 2) = 10; // corner joining left and up
    EXPECT_SCRIPT_PASSES(*m, R"(
        expect DQ1 off
        set DIn2 on
        expect DQ1 on
        set DIn2 off
        set DIn1 on
        expect DQ1 on
    )");
}

TEST(ScanEngine, RisingEdgeTogglesOncePerPress)
{
    auto m = NewModel();
    // A rising-edge contact is ON for one scan only, so each press toggles DQ1 exactly once. The
    // falling-edge line toggles DQ2 only when DIn2 is released.
    AddLine(*m, 1, {Cell(kDIn, 1, kRisingEdge)}, Cell(kDQ, 1, kCoilToggle));
    AddLine(*m, 2, {Cell(kDIn, 2, kFallingEdge)}, Cell(kDQ, 2, kCoilToggle));
    EXPECT_SCRIPT_PASSES(*m, R"(
        tick 5           # past PowerONRst
        press DIn1
        expect DQ1 on
        press DIn1
        expect DQ1 off
        set DIn2 on
        expect DQ2 off
        set DIn2 off
        expect DQ2 on
    )");
}

TEST(ScanEngine, SelfOscillatingLineStopsAfterFifteenPasses)
{
    auto m = NewModel();
    // The normally closed DQ1 contact drives DQ1 itself, so each pass inverts DQ1 and the scan
    // never settles; it is cut at kMaxPasses.
    AddLine(*m, 1, {Cell(kDQ, 1, kNormallyClosed)}, Cell(kDQ, 1));
    Simulator sim(*m);
    SimulationPanel panel(sim);
    panel.Start();
    EXPECT_EQ(sim.lastScanPasses(), kMaxPasses);
    // Fifteen passes from OFF leave DQ1 ON after an odd number of inversions.
    EXPECT_TRUE(sim.OperandLevel(kDQ, 1));
    // A later scan does not settle either and is cut at the same limit.
    sim.PerformSimulation();
    EXPECT_EQ(sim.lastScanPasses(), kMaxPasses);
}

TEST(ScanEngine, ResetWinsOverSetAndForcedOutputsKeepTheirValue)
{
    auto m = NewModel();
    // Set and reset latches on the same input for DQ1. Aux4 uses separate inputs, so the script
    // can leave both its coils unpowered after the click.
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1, kCoilSetLatch));
    AddLine(*m, 2, {Cell(kDIn, 1)}, Cell(kDQ, 1, kCoilResetLatch));
    AddLine(*m, 3, {Cell(kDIn, 2)}, Cell(kDQ, 2));
    AddLine(*m, 4, {Cell(kDIn, 3)}, Cell(kAux, 4, kCoilSetLatch));
    AddLine(*m, 5, {Cell(kDIn, 4)}, Cell(kAux, 4, kCoilResetLatch));
    EXPECT_SCRIPT_PASSES(*m, R"(
        set DIn1 on
        expect DQ1 off
        click DQ1
        expect DQ1 off     # the RESET latch is powered
        click DQ2
        expect DQ2 off     # a level coil recomputes it in the same scan
        click Aux4
        expect Aux4 on     # only SET and RESET coils, neither powered
        tick 10
        expect Aux4 on
        set DIn4 on
        expect Aux4 off
    )");
}

TEST(ScanEngine, PowerOnResetMasksEdgesForFiveTicks)
{
    auto m = NewModel();
    // The script shows PowerONRst still ON after four ticks and OFF after the fifth. DQ1 follows
    // it, DQ2 toggles once on its falling edge, and the rising edge of DIn1 is masked while it is
    // ON.
    AddLine(*m, 1, {Cell(kSysFlag, kPowerONRst)}, Cell(kDQ, 1));
    AddLine(*m, 2, {Cell(kSysFlag, kPowerONRst, kFallingEdge)}, Cell(kDQ, 2, kCoilToggle));
    AddLine(*m, 3, {Cell(kDIn, 1, kRisingEdge)}, Cell(kAux, 1, kCoilSetLatch));
    // ErrRTC stays OFF for the whole run, so Aux2 is expected off to the end.
    AddLine(*m, 4, {Cell(kSysFlag, kErrRTC)}, Cell(kAux, 2));
    EXPECT_SCRIPT_PASSES(*m, R"(
        expect PowerONRst on
        expect DQ1 on
        set DIn1 on        # its rising edge reads OFF during power-on
        expect Aux1 off
        tick 4
        expect DQ1 on
        tick
        expect DQ1 off
        expect DQ2 on      # the falling edge of PowerONRst, seen once
        tick 20
        expect DQ2 on
        expect Aux2 off
    )");
}

TEST(ScanEngine, TogglesAndPulsesIgnoreTheFirstPass)
{
    auto m = NewModel();
    // An empty contact list powers each coil straight from the rail. The toggle and pulse coils do
    // not act on that first pass, while the set latch does.
    AddLine(*m, 1, {}, Cell(kDQ, 1, kCoilToggle));
    AddLine(*m, 2, {}, Cell(kDQ, 2, kCoilSetPulse));
    AddLine(*m, 3, {}, Cell(kDQ, 3, kCoilSetLatch));
    EXPECT_SCRIPT_PASSES(*m, R"(
        expect DQ1 off
        expect DQ2 off
        expect DQ3 on
        tick 10
        expect DQ1 off
    )");
}

TEST(ScanEngine, FilteredInputFollowsAfterItsFilterTime)
{
    auto m = NewModel();
    // The script shows FilterOn 50 taking five ticks to pass a rise and FilterOff 20 two ticks to
    // pass a fall. A three-tick pulse never reaches DInFlt1.
    m->DiscreteInputs[0].FilterOn = 50;
    m->DiscreteInputs[0].FilterOff = 20;
    AddLine(*m, 1, {Cell(kDInFlt, 1)}, Cell(kDQ, 1));
    // Key2 has no filter time set, so KeyFlt2 follows Key2 in the same scan.
    AddLine(*m, 2, {Cell(kKeyFlt, 2)}, Cell(kDQ, 2));
    EXPECT_SCRIPT_PASSES(*m, R"(
        set DIn1 on
        expect DInFlt1 off
        tick 4
        expect DQ1 off
        tick
        expect DQ1 on
        set DIn1 off
        tick
        expect DQ1 on
        tick
        expect DQ1 off
        set DIn1 on        # shorter than the filter: never seen
        tick 3
        set DIn1 off
        tick 10
        expect DQ1 off
        set Key2 on        # no filter time: follows at once
        expect DQ2 on
        expect Key2 on
    )");
}

TEST(ScanEngine, InverterNegatesThePowerFromItsLeft)
{
    auto m = NewModel();
    AddLine(*m, 1, {Cell(kInverter, 0)}, Cell(kDQ, 1));
    AddLine(*m, 2, {Cell(kDIn, 1), Cell(kWire, 0), Cell(kInverter, 0)}, Cell(kDQ, 2));
    EXPECT_SCRIPT_PASSES(*m, R"(
        expect DQ1 off
        expect DQ2 on
        set DIn1 on
        expect DQ2 off
        expect DQ1 off
    )");
}

TEST(ScanEngine, PowerAndContactStateMapsDescribeTheLastPass)
{
    auto m = NewModel();
    // power(column, row) and contactState(column, row) give what the last pass saw. Column 0 is
    // the rail. A normally closed contact records its operand's uninverted level, so DIn2 reads 0
    // while the contact conducts.
    AddLine(*m, 1, {Cell(kDIn, 1), Cell(kDIn, 2, kNormallyClosed)}, Cell(kDQ, 1));
    Simulator sim(*m);
    SimulationPanel panel(sim);
    panel.Start();
    EXPECT_EQ(sim.power(0, 1), 1);
    EXPECT_EQ(sim.power(1, 1), 0);
    EXPECT_EQ(sim.contactState(1, 1), 0);
    EXPECT_EQ(sim.contactState(2, 1), 0) << "the uninverted state of DIn2";
    panel.InputMouseDown(InputGroup::kDiscreteInputs, 1);
    EXPECT_EQ(sim.power(1, 1), 1);
    // With DIn1 on, power reaches column 5 of row 1. Row 2 holds nothing and stays unpowered.
    EXPECT_EQ(sim.power(5, 1), 1);
    EXPECT_EQ(sim.contactState(1, 1), 1);
    EXPECT_EQ(sim.contactState(3, 1), 1) << "wire-through";
    EXPECT_EQ(sim.power(1, 2), 0);

    // FillGridMaps copies the simulator's power and contact states into the grid maps. The rail
    // column reads powered even in row 256.
    PowerMap power;
    ContactStateMap contacts;
    FillGridMaps(sim, power, contacts);
    EXPECT_TRUE(power.at(0, 256));
    EXPECT_TRUE(power.at(5, 1));
    EXPECT_FALSE(power.at(1, 2));
    EXPECT_TRUE(contacts.at(1, 1));
    EXPECT_FALSE(contacts.at(2, 1));
}

TEST(ScanEngine, ContactStateReadsOneCellAndRecordsTheUninvertedState)
{
    auto m = NewModel();
    Simulator sim(*m);
    SimulationPanel panel(sim);
    panel.Start();
    // ContactState(cell, column, row) evaluates one cell, returns what it conducts and stores the
    // uninverted level at that position. A normally closed wire conducts and stores 1. A normally
    // closed DIn4 conducts because DIn4 is off, yet stores 0.
    EXPECT_TRUE(sim.ContactState(Cell(kWire, 0, kNormallyClosed), 1, 1));
    EXPECT_EQ(sim.contactState(1, 1), 1);
    EXPECT_TRUE(sim.ContactState(Cell(kDIn, 4, kNormallyClosed), 2, 7));
    EXPECT_EQ(sim.contactState(2, 7), 0);
    EXPECT_FALSE(sim.ContactState(Cell(kInverter, 0), 3, 7));
    EXPECT_FALSE(sim.ContactState(Cell(kDIn, 29), 3, 7)) << "index out of range reads 0";
    // PowerONRst is ON but has no rising edge in this scan, so its edge contact reads false.
    EXPECT_FALSE(sim.ContactState(Cell(kSysFlag, kPowerONRst, kRisingEdge), 1, 2));
    // Column 6 of row 300 is outside the grid: the cell is still evaluated, but nothing is stored
    // and the checked positions stay 0.
    EXPECT_TRUE(sim.ContactState(Cell(kSysFlag, kPowerONRst), 6, 300)) << "no store outside";
    EXPECT_EQ(sim.power(6, 1), 0);
    EXPECT_EQ(sim.contactState(0, 1), 0);
}

TEST(SimulationPanel, LatchingInputsToggleAndFastCountersCountEveryPress)
{
    auto m = NewModel();
    // With Preset 2 the fast counter pulses FstCnt1 for one pass on every second press, and Cnt1
    // counts that pulse. So Cnt1 reads 0 after the first press and 1 after the second.
    m->FastCounters[0].Preset = 2;
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kDQ, 1));
    AddLine(*m, 2, {Cell(kFstCnt, 1)}, Cell(kCnt, 1));
    Simulator sim(*m);
    SimulationPanel panel(sim);
    panel.Start();
    // A latching input keeps the level a left click gives it, so DIn1 stays on after the mouse is
    // released.
    panel.SetLatching(InputGroup::kDiscreteInputs, 1, true);
    panel.InputMouseDown(InputGroup::kDiscreteInputs, 1);
    panel.InputMouseUp(InputGroup::kDiscreteInputs, 1);
    EXPECT_TRUE(sim.OperandLevel(kDQ, 1));
    EXPECT_EQ(sim.state().counters[0].count, 0);
    // The third argument selects the button; false is the right button.
    panel.InputMouseDown(InputGroup::kDiscreteInputs, 1, false); // right button
    panel.InputMouseUp(InputGroup::kDiscreteInputs, 1);
    EXPECT_TRUE(sim.OperandLevel(kDQ, 1)) << "only the left button switches the input";
    EXPECT_EQ(sim.state().counters[0].count, 1) << "every press counts the fast counter";
    EXPECT_FALSE(sim.OperandLevel(kFstCnt, 1)) << "ON for one pass only";
}

TEST(SimulationPanel, StateMachineCaption)
{
    auto m = NewModel();
    AddLine(*m, 1, {}, Cell(kSmB, kSmEn));
    Simulator sim(*m);
    SimulationPanel panel(sim);
    panel.Start();
    // The arguments are the state, a machine index and English or Turkish. Index 0 is SmA, never
    // enabled; index 1 is SmB, enabled by the SmEn coil fed from the rail.
    EXPECT_EQ(StateMachineGroupCaption(sim.state(), 0, true), "  State No: 1 / Disabled  ");
    EXPECT_EQ(StateMachineGroupCaption(sim.state(), 1, false), "  Durum No: 1 / Etkin  ");
}

TEST(SimulationPanel, ClockLimitsTheDayToTheMonth)
{
    auto m = NewModel();
    Simulator sim(*m);
    SimulationPanel panel(sim);
    panel.Start();
    // MoveClock(year, month, day, minute) clamps each field. Day 31 becomes 28 in 2011 and 29 in
    // leap year 2012, and that day's weekday reads 3. Year 1990 becomes 2009, month 13 becomes 12,
    // day 0 becomes 1 and minute 5000 becomes 1439.
    panel.MoveClock(2011, 2, 31, 600);
    EXPECT_EQ(panel.trackBars().day, 28);
    panel.MoveClock(2012, 2, 31, 600);
    EXPECT_EQ(panel.trackBars().day, 29);
    EXPECT_EQ(sim.state().clock.weekday, 3);
    panel.MoveClock(1990, 13, 0, 5000);
    EXPECT_EQ(panel.trackBars().year, 2009);
    EXPECT_EQ(panel.trackBars().month, 12);
    EXPECT_EQ(panel.trackBars().day, 1);
    EXPECT_EQ(panel.trackBars().minute, 1439);
}

} // namespace
} // namespace ziru
