// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/image/image_writer.h"

namespace ziru {

std::string FieldName::str() const
{
    // Record "Tmr", number 5 and field "TAMax" give "Tmr5.TAMax"; a dot goes before field only
    // when some text came before it.
    std::string text(record);
    if (number >= 0) {
        text += std::to_string(number);
    }
    if (!part.empty()) {
        text += '.';
        text += part;
        if (partNumber >= 0) {
            text += std::to_string(partNumber);
        }
    }
    if (!field.empty()) {
        if (!text.empty()) {
            text += '.';
        }
        text += field;
    }
    if (!detail.empty()) {
        text += " (";
        text += detail;
        text += ')';
    }
    return text;
}

bool ImageWriter::Check(std::int64_t value, std::int64_t low, std::int64_t high,
                        const FieldName &name)
{
    // Keeps the first error: after a failure every later check returns false without looking at
    // the value.
    if (error_) {
        return false;
    }
    if (value < low || value > high) {
        error_ = RangeError{name.str(), value, low, high};
        return false;
    }
    return true;
}

void ImageWriter::Byte(std::size_t offset, std::int64_t value, const FieldName &name,
                       std::int64_t bias)
{
    // The range is shifted by −bias so the error shows the model value; with bias −1, values
    // 1..256 pass, and 256 is stored as 255.
    if (Check(value, -bias, 255 - bias, name)) {
        Raw(offset, std::uint8_t(value + bias));
    }
}

void ImageWriter::Word(std::size_t offset, std::int64_t value, const FieldName &name,
                       std::int64_t bias)
{
    if (Check(value, -bias, 65535 - bias, name)) {
        RawWord(offset, std::uint16_t(value + bias));
    }
}

void ImageWriter::Bcd(std::size_t offset, std::int64_t value, const FieldName &name)
{
    if (Check(value, 0, 99, name)) {
        // Packs the two decimal digits into nibbles: 47 becomes 0x47.
        Raw(offset, std::uint8_t((value / 10) * 16 + value % 10));
    }
}

void ImageWriter::Raw(std::size_t offset, std::uint8_t value)
{
    // Writes beyond the span are dropped without an error.
    if (offset < bytes_.size()) {
        bytes_[offset] = value;
    }
}

void ImageWriter::RawWord(std::size_t offset, std::uint16_t value)
{
    Raw(offset, std::uint8_t(value & 0xFF));
    Raw(offset + 1, std::uint8_t(value >> 8));
}

void ImageWriter::RawBytes(std::size_t offset, std::span<const std::uint8_t> values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        Raw(offset + i, values[i]);
    }
}

void ImageWriter::SetBit(std::size_t blockOffset, int n)
{
    // An n below 1 is ignored; n = 10 sets bit 1 of byte 1, ORed in so that earlier bits stay.
    if (n < 1) {
        return;
    }
    const std::size_t offset = blockOffset + std::size_t((n - 1) / 8);
    if (offset < bytes_.size()) {
        bytes_[offset] = std::uint8_t(bytes_[offset] | (1u << ((n - 1) % 8)));
    }
}

} // namespace ziru
