// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/user_directories.h"

#include <cstdlib>

namespace ziru {

namespace {

// The XDG variable counts only when it is absolute. Otherwise a non-empty HOME is used, joined
// with underHome; with neither, the result is empty. For example, HOME=/h with XDG_STATE_HOME
// unset gives /h/.local/state/ziru.
std::filesystem::path UserDirectory(const char *variable, const char *underHome)
{
    if (const char *xdg = std::getenv(variable); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "ziru";
    }
    if (const char *home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / underHome / "ziru";
    }
    return {};
}

} // namespace

std::filesystem::path UserConfigDirectory()
{
    return UserDirectory("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path UserStateDirectory()
{
    return UserDirectory("XDG_STATE_HOME", ".local/state");
}

} // namespace ziru
