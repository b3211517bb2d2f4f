// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The scrambled envelope shared by every project file generation: a 20-byte header
// (magic, ten seed bytes, two zero bytes, checksum) followed by a body that is XORed with
// a keystream started from the seed, and optionally a few unscrambled zero bytes.
namespace ziru {

constexpr std::uint32_t kFileMagic = 0x12345678;
constexpr std::size_t kFileHeaderSize = 20;
constexpr std::size_t kSeedOffset = 4;
constexpr std::size_t kChecksumOffset = 16;

using FileSeed = std::array<std::uint8_t, 10>;

// The ten-byte shift register that scrambles file bodies. Each step yields
// k = (S[2] * S[6]) mod 255 + 1 (never 0) and shifts k into the top of the state.
class Keystream
{
public:
    explicit Keystream(const FileSeed &seed) : ring_(seed) {}

    std::uint8_t next();
    // XORs every byte with the next keystream byte; scrambling and unscrambling alike.
    void apply(std::span<std::uint8_t> bytes);

private:
    // S[i] is ring_[(head_ + i) % 10]: a step moves the head instead of shifting bytes.
    FileSeed ring_;
    unsigned head_ = 0;
};

// Ten fresh seed bytes from the system's random source.
FileSeed RandomSeed();

// The sum of all bytes from offset 20 to the end, as the header's checksum stores it.
std::uint32_t BodyChecksum(std::span<const std::uint8_t> file);

// True when the file has a full header, the magic and a checksum matching its bytes.
bool EnvelopeValid(std::span<const std::uint8_t> file);

FileSeed SeedOf(std::span<const std::uint8_t> file); // the file must hold a full header

// Builds a whole file: header, the body scrambled from `seed`, `trailingZeros` zero bytes
// that take no keystream, and the checksum over everything after the header.
std::vector<std::uint8_t> WrapBody(std::span<const std::uint8_t> body, const FileSeed &seed,
                                   std::size_t trailingZeros);

// The first `bodySize` body bytes of a file, unscrambled. The file must hold at least
// kFileHeaderSize + bodySize bytes.
std::vector<std::uint8_t> UnwrapBody(std::span<const std::uint8_t> file, std::size_t bodySize);

} // namespace ziru
