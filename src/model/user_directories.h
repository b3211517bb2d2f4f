// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// The user's own directories for the editor's files outside any project.
namespace ziru {

// The configuration directory: $XDG_CONFIG_HOME/ziru when XDG_CONFIG_HOME is set, else
// ~/.config/ziru; empty when neither XDG_CONFIG_HOME nor HOME is set.
std::filesystem::path UserConfigDirectory();

} // namespace ziru
