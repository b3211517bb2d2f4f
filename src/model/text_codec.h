// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Conversion between the model's Windows-1254 bytes and UTF-8, used only at the edges
// (windows, terminal, JSON).
namespace ziru {

std::string Cp1254ToUtf8(std::string_view bytes);

// Characters that Windows-1254 lacks become '?'. Invalid UTF-8 bytes become '?' too.
std::string Utf8ToCp1254(std::string_view utf8);

// Whether every character of the UTF-8 text exists in Windows-1254.
bool FitsCp1254(std::string_view utf8);

} // namespace ziru
