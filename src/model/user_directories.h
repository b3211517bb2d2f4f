// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// The user's own directories for the editor's files outside any project, after the XDG
// base directories: a variable holding a relative path counts as unset.
namespace ziru {

// The configuration directory: $XDG_CONFIG_HOME/ziru, else ~/.config/ziru (the editor's
// settings, the calibration passwords); empty when neither variable gives one.
std::filesystem::path UserConfigDirectory();

// The state directory: $XDG_STATE_HOME/ziru, else ~/.local/state/ziru (recovery copies);
// empty when neither variable gives one.
std::filesystem::path UserStateDirectory();

} // namespace ziru
