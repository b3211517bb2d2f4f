// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/keystream.h"

#include "model/le_int32.h"

#include <algorithm>
#include <random>

namespace ziru {

std::uint8_t Keystream::next()
{
    auto at = [this](unsigned i) -> std::uint8_t & { return ring_[(head_ + i) % 10]; };
    const auto k = std::uint8_t((unsigned(at(2)) * unsigned(at(6))) % 255u + 1u);
    // The state becomes the old S[1..8] followed by k twice: S[9] is the slot that the
    // old S[0] leaves, and the old S[9] is overwritten to become the new S[8].
    at(9) = k;
    at(0) = k;
    head_ = (head_ + 1) % 10;
    return k;
}

void Keystream::apply(std::span<std::uint8_t> bytes)
{
    // S[9] is never read before a step overwrites it, so the stream is the sequence x with
    // x[0..8] = S[0..8] and x[i + 9] = k_i = (x[i + 2] * x[i + 6]) mod 255 + 1. Running it
    // in a flat window avoids the ring's index arithmetic on every byte of a file body.
    constexpr std::size_t kChunk = 4096;
    std::array<std::uint8_t, 9 + kChunk> x;
    for (unsigned i = 0; i < 9; ++i) {
        x[i] = ring_[(head_ + i) % 10];
    }
    while (!bytes.empty()) {
        const std::size_t n = std::min(bytes.size(), kChunk);
        for (std::size_t i = 0; i < n; ++i) {
            x[i + 9] = std::uint8_t((unsigned(x[i + 2]) * unsigned(x[i + 6])) % 255u + 1u);
            bytes[i] ^= x[i + 9];
        }
        std::copy_n(x.begin() + std::ptrdiff_t(n), 9, x.begin());
        bytes = bytes.subspan(n);
    }
    std::copy_n(x.begin(), 9, ring_.begin());
    ring_[9] = x[8];
    head_ = 0;
}

FileSeed RandomSeed()
{
    std::random_device device;
    std::uniform_int_distribution<int> byte(0, 255);
    FileSeed seed{};
    for (auto &b : seed) {
        b = std::uint8_t(byte(device));
    }
    return seed;
}

std::uint32_t BodyChecksum(std::span<const std::uint8_t> file)
{
    std::uint32_t sum = 0;
    for (std::size_t i = kFileHeaderSize; i < file.size(); ++i) {
        sum += file[i];
    }
    return sum;
}

bool EnvelopeValid(std::span<const std::uint8_t> file)
{
    return file.size() >= kFileHeaderSize && ReadU32Le(file.data()) == kFileMagic &&
           ReadU32Le(file.data() + kChecksumOffset) == BodyChecksum(file);
}

FileSeed SeedOf(std::span<const std::uint8_t> file)
{
    FileSeed seed{};
    std::copy_n(file.begin() + kSeedOffset, seed.size(), seed.begin());
    return seed;
}

std::vector<std::uint8_t> WrapBody(std::span<const std::uint8_t> body, const FileSeed &seed,
                                   std::size_t trailingZeros)
{
    std::vector<std::uint8_t> file(kFileHeaderSize + body.size() + trailingZeros, 0);
    WriteU32Le(file.data(), kFileMagic);
    std::copy(seed.begin(), seed.end(), file.begin() + kSeedOffset);
    const auto out = std::span(file).subspan(kFileHeaderSize, body.size());
    std::copy(body.begin(), body.end(), out.begin());
    Keystream(seed).apply(out);
    WriteU32Le(file.data() + kChecksumOffset, BodyChecksum(file));
    return file;
}

std::vector<std::uint8_t> UnwrapBody(std::span<const std::uint8_t> file, std::size_t bodySize)
{
    const auto in = file.subspan(kFileHeaderSize, bodySize);
    std::vector<std::uint8_t> body(in.begin(), in.end());
    Keystream(SeedOf(file)).apply(body);
    return body;
}

} // namespace ziru
