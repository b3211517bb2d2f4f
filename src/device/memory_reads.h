// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/comm_link.h"

#include <cstdint>
#include <span>

// The read transactions of the relay's two memories, as the download's read-back and the
// compare with the relay use them. Each call is one step that a device operation repeats
// within its error budget; none writes to the relay.
namespace ziru {

// From this parameter index on, Fast mode reads single words: a block would pass word 511.
constexpr int kParamBlockLimit = 479;

// Key exchange, program read address `index`, then one block (Fast) or 32 single words
// (Normal) into memory[index .. index + 32). False when a transaction failed or the step
// would leave `memory`.
bool ReadProgramStep(CommLink &link, bool fast, int index, std::span<std::uint16_t> memory);

// Key exchange, parameter read address `index`, then one block (`block`) or one word into
// memory[index ..]. False when a transaction failed or the pass would leave `memory`.
bool ReadParamPass(CommLink &link, bool block, int index, std::span<std::uint16_t> memory);

} // namespace ziru
