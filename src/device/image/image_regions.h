// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What a byte of the relay's memory images belongs to, named as the user knows it
// ("ladder line 7", "Tmr3 preset", "screen 4 page 1 text"), read off the memory map. A byte
// of a bit table holds several items; `bits` says which of its bits are asked about, and
// each such bit adds its own name. Names are UTF-8, English or Turkish.
namespace ziru {

void NameProgramByte(std::size_t offset, std::uint8_t bits, bool english,
                     std::vector<std::string> &names);
void NameParamByte(std::size_t offset, std::uint8_t bits, bool english,
                   std::vector<std::string> &names);

} // namespace ziru
