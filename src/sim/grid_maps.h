// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/power_map.h"
#include "sim/simulator.h"

// Fills the maps the ladder grid draws power flow from with the state of the last pass.
namespace ziru {

inline void FillGridMaps(const Simulator &sim, PowerMap &power, ContactStateMap &contacts)
{
    const SimulationState &s = sim.state();
    for (int c = 0; c <= kContactColumns; ++c) {
        for (int line = 0; line < kLadderLines; ++line) {
            power.columns[std::size_t(c)][std::size_t(line)] = s.power[c][line];
        }
    }
    for (int c = 0; c < kContactColumns; ++c) {
        for (int line = 0; line < kLadderLines; ++line) {
            contacts.columns[std::size_t(c)][std::size_t(line)] = s.contactStates[c][line];
        }
    }
}

} // namespace ziru
