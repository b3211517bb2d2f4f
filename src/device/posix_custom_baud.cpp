// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/posix_custom_baud.h"

#if defined(__linux__)
#include <asm/termbits.h>
#include <sys/ioctl.h>
#endif

namespace ziru {

bool SetCustomBaudRate(int fd, unsigned baud)
{
#if defined(__linux__)
    struct termios2 settings
    {
    };
    if (ioctl(fd, TCGETS2, &settings) != 0) {
        return false;
    }
    // This clears the rate code for output and, shifted by IBSHIFT, for input. Setting BOTHER
    // makes the kernel read c_ispeed and c_ospeed as literal rates.
    settings.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    settings.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    settings.c_ispeed = baud;
    settings.c_ospeed = baud;
    return ioctl(fd, TCSETS2, &settings) == 0;
#else
    (void)fd;
    (void)baud;
    // On other systems the caller keeps whatever standard rate it already set.
    return false;
#endif
}

} // namespace ziru
