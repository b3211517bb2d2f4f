// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/posix_serial_port.h"

#include "device/posix_custom_baud.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ziru {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until `deadline`, rounded up so that a short wait is not zero.
int RemainingMs(Clock::time_point deadline)
{
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) {
        return 0;
    }
    // Rounding up matters for waits under a millisecond. 0.3 ms left becomes 1 ms; rounding down
    // would give 0, and poll would return at once.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

// Waits for `events` on `fd`; false on time-out, hang-up or error.
bool WaitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        const int ready = poll(&p, 1, RemainingMs(deadline));
        // An interrupted poll is retried against the same deadline, with the remaining time
        // recomputed.
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        // Poll may report POLLHUP or POLLERR without the requested event; that case counts as
        // failure.
        return (p.revents & events) != 0;
    }
}

} // namespace

PosixSerialPort::~PosixSerialPort()
{
    Close();
}

bool PosixSerialPort::Open(const std::string &path)
{
    // Opening again first closes the previous descriptor and restores its saved settings.
    Close();
    lastError_.clear();
    deniedAccess_ = false;
    // O_NONBLOCK keeps read and write from blocking, so all waiting goes through poll with a
    // deadline. O_NOCTTY keeps the device from becoming the process's controlling terminal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        lastError_ = std::strerror(errno);
        // This records whether the open failed for lack of permission; LastErrorDeniedAccess
        // reports it.
        deniedAccess_ = errno == EACCES || errno == EPERM;
        return false;
    }
    // The original attributes are kept so that Close can put them back.
    if (tcgetattr(fd, &saved_) != 0) {
        lastError_ = std::strerror(errno);
        ::close(fd);
        return false;
    }
    // The relay's port is not shared; a second opener is refused while we hold it.
    ioctl(fd, TIOCEXCL);
    // fd_ is set only after every step has succeeded, so a failed Open leaves the object closed.
    fd_ = fd;
    savedValid_ = true;
    return true;
}

bool PosixSerialPort::Configure()
{
    if (fd_ < 0) {
        return false;
    }
    // Starting from the saved attributes keeps unrelated flags. cfmakeraw then turns off line
    // editing and character translation.
    termios settings = saved_;
    cfmakeraw(&settings);
    settings.c_cflag &= ~(CSIZE | CSTOPB | PARENB);
    settings.c_cflag |= CS8 | CLOCAL | CREAD;
#ifdef CRTSCTS
    settings.c_cflag &= ~CRTSCTS;
#endif
    settings.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    // With VMIN and VTIME both 0, read returns at once with whatever is waiting. Read gets its
    // time-out from poll instead.
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    cfsetispeed(&settings, B57600);
    cfsetospeed(&settings, B57600);
    if (tcsetattr(fd_, TCSANOW, &settings) != 0) {
        lastError_ = std::strerror(errno);
        return false;
    }
    // Falls back to 57600 (set above) where arbitrary rates are not available.
    SetCustomBaudRate(fd_, kLinkBaudRate);
    // This discards anything queued under the earlier settings, both unread input and unsent
    // output.
    PurgeAll();
    // A pseudo-terminal has no modem lines; the relay does not need them either way.
    int lines = TIOCM_DTR;
    ioctl(fd_, TIOCMBIC, &lines);
    lines = TIOCM_RTS;
    ioctl(fd_, TIOCMBIC, &lines);
    return true;
}

void PosixSerialPort::Close()
{
    if (fd_ < 0) {
        return;
    }
    if (savedValid_) {
        // The original attributes are restored before exclusive use is released and the descriptor
        // is closed.
        tcsetattr(fd_, TCSANOW, &saved_);
    }
    ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    // Resetting fd_ makes a second Close do nothing and makes IsOpen report false.
    fd_ = -1;
    savedValid_ = false;
}

std::size_t PosixSerialPort::Write(std::span<const std::uint8_t> bytes,
                                   std::chrono::milliseconds timeout)
{
    if (fd_ < 0) {
        return 0;
    }
    const auto deadline = Clock::now() + timeout;
    std::size_t done = 0;
    // Partial writes continue from where they stopped, and a full buffer waits for writability
    // until the deadline. The return value is the number of bytes written, which the caller can
    // compare with bytes.size().
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        // A hard error stops the loop. A zero-length write, EAGAIN or EINTR goes on to wait.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            break;
        }
        if (!WaitFor(fd_, POLLOUT, deadline)) {
            break;
        }
    }
    return done;
}

std::size_t PosixSerialPort::Read(std::span<std::uint8_t> buffer,
                                  std::chrono::milliseconds timeout)
{
    if (fd_ < 0) {
        return 0;
    }
    const auto deadline = Clock::now() + timeout;
    std::size_t done = 0;
    // Bytes are gathered until the buffer is full or the deadline passes. The count returned may
    // be short of buffer.size().
    while (done < buffer.size()) {
        const ssize_t n = ::read(fd_, buffer.data() + done, buffer.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            break;
        }
        if (!WaitFor(fd_, POLLIN, deadline)) {
            break;
        }
    }
    return done;
}

void PosixSerialPort::PurgeReceive()
{
    if (fd_ >= 0) {
        // TCIFLUSH drops only unread input. PurgeAll below also drops output not yet sent.
        tcflush(fd_, TCIFLUSH);
    }
}

void PosixSerialPort::PurgeAll()
{
    if (fd_ >= 0) {
        tcflush(fd_, TCIOFLUSH);
    }
}

std::string OwningGroupName(const std::string &path)
{
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0) {
        return {};
    }
    group entry{};
    group *found = nullptr;
    // The buffer size is fixed. If the group entry does not fit, getgrgid_r fails with ERANGE and
    // the result is empty.
    std::vector<char> buffer(4096);
    if (getgrgid_r(info.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->gr_name == nullptr) {
        return {};
    }
    return found->gr_name;
}

} // namespace ziru
