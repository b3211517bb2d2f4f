// SPDX-License-Identifier: GPL-3.0-or-later
#include "emulator/pty_loop.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace ziru {

namespace {

using Clock = std::chrono::steady_clock;

// Ten bits per byte (start, 8 data, stop) at the relay's 56000 baud.
std::chrono::microseconds LineTime(std::size_t bytes)
{
    // For example, 10 bytes take 10 * 10 * 1000000 / 56000 = 1785 microseconds, truncated.
    return std::chrono::microseconds(bytes * 10 * 1'000'000 / 56000);
}

void WriteAll(int fd, const std::vector<std::uint8_t> &bytes)
{
    std::size_t done = 0;
    // Gives up after one second even if bytes remain, so a reader that never drains the terminal
    // cannot stall the loop; the rest of the answer is dropped.
    const auto deadline = Clock::now() + std::chrono::milliseconds(1000);
    while (done < bytes.size() && Clock::now() < deadline) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return;
        } else {
            pollfd p{fd, POLLOUT, 0};
            poll(&p, 1, 10);
        }
    }
}

} // namespace

PtyLoop::~PtyLoop()
{
    // Negative descriptors are skipped, so a Create that failed partway still closes what it
    // opened.
    for (int fd : {master_, slave_, signals_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

bool PtyLoop::Create(std::string &error)
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    const char *name = ptsname(master_);
    if (name == nullptr) {
        error = std::string("cannot name the pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    slavePath_ = name;
    // Holding the slave open keeps the master from seeing a hang-up when no client has the device
    // open.
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) {
        error = std::string("cannot open ") + name + ": " + std::strerror(errno);
        return false;
    }
    termios raw{};
    if (tcgetattr(slave_, &raw) == 0) {
        cfmakeraw(&raw);
        tcsetattr(slave_, TCSANOW, &raw);
    }
    // A non-blocking master lets WriteAll retry on EAGAIN instead of blocking.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);

    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    // SIGTERM and SIGINT are blocked so they queue on the signalfd instead of ending the process,
    // which lets Run return and main write its dumps.
    sigprocmask(SIG_BLOCK, &set, nullptr);
    signals_ = signalfd(-1, &set, SFD_CLOEXEC);
    if (signals_ < 0) {
        error = std::string("cannot watch signals: ") + std::strerror(errno);
        return false;
    }
    return true;
}

void PtyLoop::Run(RelayEmulator &relay, const PtyLoopOptions &options)
{
    auto lastActivity = Clock::now();
    std::vector<std::uint8_t> buffer(512);
    for (;;) {
        pollfd fds[2] = {{master_, POLLIN, 0}, {signals_, POLLIN, 0}};
        // The 50 ms timeout wakes the loop regularly, so the idle limit is checked even when
        // nothing arrives.
        const int ready = poll(fds, 2, 50);
        if (ready < 0 && errno != EINTR) {
            return;
        }
        // A pending signal ends the loop before any waiting input is handled.
        if (fds[1].revents & POLLIN) {
            return;
        }
        const auto now = Clock::now();
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(master_, buffer.data(), buffer.size());
            if (n > 0) {
                lastActivity = now;
                const auto in =
                    std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(n));
                const auto out = relay.Receive(in, now);
                if (options.pace) {
                    // Pacing sleeps for the request and the answer together before replying, the
                    // time both would take on the 56000 baud line.
                    std::this_thread::sleep_for(LineTime(in.size() + out.size()));
                }
                WriteAll(master_, out);
            }
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            // Cannot happen while the slave is held open; do not spin if it does.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // lastActivity starts when Run is entered, so with no traffic at all the loop still exits
        // at the idle limit; a zero limit never exits.
        if (options.exitAfterIdle.count() > 0 && now - lastActivity > options.exitAfterIdle) {
            return;
        }
    }
}

} // namespace ziru
