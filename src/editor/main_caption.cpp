// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/main_caption.h"

namespace ziru {

// Builds the caption from the product title, adding the project file's name only once the project
// has a file name.
std::string MainFormCaption(std::string_view fileName)
{
    std::string caption(kProductTitle);
    if (!fileName.empty()) {
        // Both a backslash and a slash count as folder separators, so "dir\sub/plan.lad" gives
        // "plan.lad"; with neither, the whole name is kept.
        const std::size_t cut = fileName.find_last_of("\\/");
        caption += " - ";
        caption += fileName.substr(cut == std::string_view::npos ? 0 : cut + 1);
    }
    return caption;
}

} // namespace ziru
