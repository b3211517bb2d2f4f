// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The main window's caption: the product title, and " - " with the project file's name
// (without its folders) once the project has a file. The printed page header shows the
// same caption.
namespace ziru {

constexpr std::string_view kProductTitle = "ZIRU® Ladder Editor V2.3 Rev.B";

// `fileName` as the project keeps it (empty: not yet saved); UTF-8 out.
std::string MainFormCaption(std::string_view fileName);

} // namespace ziru
