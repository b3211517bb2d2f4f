// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Kept apart from <termios.h>: the Linux interface for arbitrary rates uses kernel
// headers that clash with it.
namespace ziru {

// Sets both directions of the open terminal `fd` to `baud`. Returns false where the
// system offers no arbitrary rates or the device refuses it.
bool SetCustomBaudRate(int fd, unsigned baud);

} // namespace ziru
