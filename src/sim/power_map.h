// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// What the simulator tells the ladder grid after a scan. The simulator fills both maps
// (0 or 1 per byte; any non-zero byte reads as 1); the grid only reads them.
//
//   PowerMap         6 columns x 256 lines. Column 0 is the left power rail (1 on every
//                    line); column c (1..5) tells whether current leaves contact column c
//                    after the vertical links of link column c are taken into account.
//                    Column 5 feeds the coil.
//   ContactStateMap  5 contact columns x 256 lines: the operand state each contact read
//                    in the last pass, before a normally closed contact inverts it (0 for
//                    empty cells and inverters).
//
// Accessors take 1-based lines (and contact columns for ContactStateMap); outside the
// maps they read 0 and ignore writes.
namespace ziru {

struct PowerMap
{
    std::array<std::array<std::uint8_t, 256>, 6> columns{};

    bool at(int column, int line) const
    {
        return column >= 0 && column <= 5 && line >= 1 && line <= 256 &&
               columns[std::size_t(column)][std::size_t(line - 1)] != 0;
    }
    void set(int column, int line, bool on)
    {
        if (column >= 0 && column <= 5 && line >= 1 && line <= 256) {
            columns[std::size_t(column)][std::size_t(line - 1)] = on ? 1 : 0;
        }
    }
};

struct ContactStateMap
{
    std::array<std::array<std::uint8_t, 256>, 5> columns{};

    bool at(int contactColumn, int line) const
    {
        return contactColumn >= 1 && contactColumn <= 5 && line >= 1 && line <= 256 &&
               columns[std::size_t(contactColumn - 1)][std::size_t(line - 1)] != 0;
    }
    void set(int contactColumn, int line, bool on)
    {
        if (contactColumn >= 1 && contactColumn <= 5 && line >= 1 && line <= 256) {
            columns[std::size_t(contactColumn - 1)][std::size_t(line - 1)] = on ? 1 : 0;
        }
    }
};

} // namespace ziru
