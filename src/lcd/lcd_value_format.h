// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Formats of the values that a run-time screen embeds (Windows-1254 text).
namespace ziru {

// A timed value in the form of its unit (0..8), leading zeros blanked as the relay
// does: "  5.0" for 50 tenths of a second.
std::string FormatLcdTime(std::int32_t unit, std::int32_t value);

// A count: five digits, up to four leading zeros blanked.
std::string FormatLcdCount(std::int32_t value);

// An analog value with `decimals` (0..2) decimals, right-aligned to five characters.
std::string FormatLcdAnalog(std::int32_t decimals, std::int32_t value);

// A PTC temperature right-aligned to three characters and the degree sign with "C".
std::string FormatLcdTemperature(std::int32_t degrees);

} // namespace ziru
