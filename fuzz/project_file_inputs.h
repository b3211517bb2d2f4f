// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

// What the project file fuzz targets do with one input, apart from libFuzzer so that the
// regression test replays the corpus through the very same code. Each returns false when
// an invariant broke (the fuzz targets then trap).
namespace ziru::fuzz {

// Arbitrary bytes as a file: open them, save the result and open that again; the second
// open must succeed and give the same model byte for byte.
bool RunProjectFileInput(std::span<const std::uint8_t> data);

// Arbitrary bytes as the plain body of a file whose envelope is then made valid, so the
// fuzzer reaches past the checksum. Byte 0 chooses the form (bits 0..1: version 2.3, 2.2
// or 1.1; bit 7: keep the version word and device code valid), bytes 1..10 are the seed,
// the rest overlays the body of a new project from its start.
bool RunProjectBodyInput(std::span<const std::uint8_t> data);

// A model whose every byte comes from `seed`, as a file that passes its checksum may hold
// it: every reader of the model (checks, image, simulator, tables, designers, printout)
// must stand it.
bool RunRandomModel(std::uint32_t seed);

} // namespace ziru::fuzz
