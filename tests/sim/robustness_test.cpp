// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/lcd_emulation.h"
#include "sim/simulation_panel.h"
#include "sim_test_support.h"

#include <random>

namespace ziru {
namespace {

// A project file that passes its checksum is taken unchecked: a simulation of any
// model bytes must stay within its arrays and end every scan.
TEST(SimulatorRobustness, AnyModelBytesAreSimulatedWithinBounds)
{
    auto m = test::NewModel();
    // Twelve seeds, each run against a fresh simulator. Odd seeds leave every model byte random.
    // Even seeds, marked mostlyValid, then rewrite the ladder cells with small kinds and indices,
    // so that the ladder is actually evaluated rather than rejected cell by cell.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        auto bytes = ModelBytes(*m);
        const bool mostlyValid = seed % 2 == 0;
        for (std::uint8_t &b : bytes) {
            b = std::uint8_t(random());
        }
        if (mostlyValid) {
            // Small kinds and indices, so that the ladder really runs.
            for (auto &column : m->Contacts) {
                for (LadderCell &cell : column) {
                    cell.Kind = std::int32_t(random() % 24);
                    // `random() % 50 - 1` gives -1..48, so both index -1 and indices past the
                    // small operand arrays are tried.
                    cell.Index = std::int32_t(random() % 50) - 1;
                    cell.Variant = std::int32_t(random() % 5);
                }
            }
            for (LadderCell &coil : m->Coils) {
                coil.Kind = std::int32_t(random() % 24);
                coil.Index = std::int32_t(random() % 50) - 1;
                // Coil variants come out as -1..5, one more value than the contact variants' 0..4.
                coil.Variant = std::int32_t(random() % 7) - 1;
            }
            for (auto &column : m->Links) {
                for (Int32Le &link : column) {
                    // Link codes 0..12, the same range as the link values used by the scan engine
                    // tests.
                    link = std::int32_t(random() % 13);
                }
            }
        }
        Simulator sim(*m);
        SimulationPanel panel(sim);
        panel.Start();
        // A default clock time is enough here: the LCD composition only has to stay within bounds.
        const WallClockTime now{};
        for (int i = 0; i < 300; ++i) {
            panel.Tick();
            // Every seventh tick (i = 0, 7, 14, ...) touches each kind of panel input:
            // DIn1..DIn28, passwords 1..4, Aux1..Aux48 and analog inputs 1..4 with 0..100.
            if (i % 7 == 0) {
                panel.InputMouseDown(InputGroup::kDiscreteInputs, 1 + i % 28);
                panel.InputMouseUp(InputGroup::kDiscreteInputs, 1 + i % 28);
                panel.PressPassword(1 + i % 4);
                panel.ClickOutput(kAux, 1 + i % 48);
                panel.MoveAnalogInput(1 + i % 4, i % 101);
            }
            const LcdImage image = ComposeLcd(sim.state(), *m, now);
            // Each scan must stop within kMaxPasses passes, however the random links feed back.
            EXPECT_LE(sim.lastScanPasses(), kMaxPasses);
            (void)image;
        }
        const SimulationState &s = sim.state();
        // After 300 ticks every state number, the displayed screen (which may be -1) and every
        // screen's page must still be inside its range.
        for (const StateMachineState &machine : s.machines) {
            EXPECT_GE(machine.state, 1);
            EXPECT_LE(machine.state, kStateCount);
        }
        EXPECT_GE(s.display.displayed, -1);
        EXPECT_LT(s.display.displayed, kScreenCount);
        for (const ScreenCoilRecord &screen : s.screens) {
            EXPECT_GE(screen.page, 1);
            EXPECT_LE(screen.page, kPagesPerScreen);
        }
    }
}

} // namespace
} // namespace ziru
