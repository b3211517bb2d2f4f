// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/field_catalogue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Range-checked stores into a memory image under construction. Every value that goes
// into the relay's memory passes through here, so a model value that does not fit its
// field (a file is taken unchecked) stops the build instead of being cut silently.
namespace ziru {

// Names a model field for the range error: "Tmr5.TAMax", "Scr3.Page2.ParamNo",
// "Line17.Contact2.Index (DIn)". Rendered only when an error is reported.
struct FieldName
{
    FieldName(std::string_view record_, int number_, std::string_view field_)
        : record(record_), number(number_), field(field_)
    {
    }
    FieldName(std::string_view record_, int number_, std::string_view part_, int partNumber_,
              std::string_view field_, std::string_view detail_ = {})
        : record(record_), number(number_), part(part_), partNumber(partNumber_), field(field_),
          detail(detail_)
    {
    }

    std::string_view record; // "Tmr", "Scr", "Menu.Level", "Line"
    int number = -1;         // -1: no number after the record
    std::string_view part;   // "Page", "Item", "Channel", "Contact" or empty
    int partNumber = -1;
    std::string_view field;  // "TAMax"
    std::string_view detail; // shown in parentheses, e.g. the operand kind

    std::string str() const;
};

// The first value that did not fit: its field, the value and the range the field holds.
struct RangeError
{
    std::string field;
    std::int64_t value = 0;
    std::int64_t low = 0;
    std::int64_t high = 0;
};

class ImageWriter
{
public:
    explicit ImageWriter(std::span<std::uint8_t> bytes) : bytes_(bytes) {}

    // Records the first range error; later checks and stores do nothing once failed.
    bool Check(std::int64_t value, std::int64_t low, std::int64_t high, const FieldName &name);
    // The same against a field's range in the catalogue.
    bool Check(std::int64_t value, FieldRange range, const FieldName &name)
    {
        return Check(value, range.min, range.max, name);
    }

    // Stores value + bias, which must lie in 0..255 (a parameter number n stored as n − 1
    // has bias −1). A range error reports the value before the bias and its valid range.
    void Byte(std::size_t offset, std::int64_t value, const FieldName &name,
              std::int64_t bias = 0);
    // Stores value + bias, which must lie in 0..65535, low byte first.
    void Word(std::size_t offset, std::int64_t value, const FieldName &name,
              std::int64_t bias = 0);
    // value must lie in 0..99; stored as (value div 10) × 16 + value mod 10.
    void Bcd(std::size_t offset, std::int64_t value, const FieldName &name);

    // Stores that cannot fail (computed codes, bit sets, constants).
    void Raw(std::size_t offset, std::uint8_t value);
    void RawWord(std::size_t offset, std::uint16_t value);
    void RawBytes(std::size_t offset, std::span<const std::uint8_t> values);
    // Item n (1-based) of a bit block: bit (n − 1) mod 8 of byte (n − 1) div 8.
    void SetBit(std::size_t blockOffset, int n);

    bool failed() const { return error_.has_value(); }
    const std::optional<RangeError> &error() const { return error_; }

private:
    std::span<std::uint8_t> bytes_;
    std::optional<RangeError> error_;
};

} // namespace ziru
