// SPDX-License-Identifier: GPL-3.0-or-later
#include "project_file_inputs.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Any broken invariant traps, so libFuzzer records the input as a crash; every other input
    // returns 0.
    if (!ziru::fuzz::RunProjectFileInput(std::span(data, size))) {
        __builtin_trap();
    }
    return 0;
}
