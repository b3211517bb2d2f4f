// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/serial_port.h"

#include <termios.h>

namespace ziru {

// A serial device (or a pseudo-terminal) driven through termios. The relay's 56000 baud
// is not a standard termios speed: on Linux it is set as a custom rate, elsewhere the
// nearest standard rate (57600) stands in.
class PosixSerialPort : public SerialPort
{
public:
    PosixSerialPort() = default;
    PosixSerialPort(const PosixSerialPort &) = delete;
    PosixSerialPort &operator=(const PosixSerialPort &) = delete;
    ~PosixSerialPort() override;

    bool Open(const std::string &path) override;
    bool Configure() override;
    void Close() override;
    bool IsOpen() const override { return fd_ >= 0; }
    std::size_t Write(std::span<const std::uint8_t> bytes,
                      std::chrono::milliseconds timeout) override;
    std::size_t Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) override;
    void PurgeReceive() override;
    void PurgeAll() override;
    std::string LastError() const override { return lastError_; }
    bool LastErrorDeniedAccess() const override { return deniedAccess_; }

private:
    int fd_ = -1;
    bool savedValid_ = false;
    termios saved_{};
    std::string lastError_;
    bool deniedAccess_ = false;
};

// The name of the group that owns the file at `path`, or empty when it cannot be told.
std::string OwningGroupName(const std::string &path);

} // namespace ziru
