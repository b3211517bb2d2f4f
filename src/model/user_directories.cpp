// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/user_directories.h"

#include <cstdlib>

namespace ziru {

std::filesystem::path UserConfigDirectory()
{
    if (const char *xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "ziru";
    }
    if (const char *home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".config" / "ziru";
    }
    return {};
}

} // namespace ziru
