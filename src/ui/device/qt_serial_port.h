// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/serial_port.h"

#include <QSerialPort>

namespace ziru {

// The link's serial port on Qt SerialPort, for the editor. Made and used on the device
// link thread (a QSerialPort belongs to the thread that made it); reads and writes block
// that thread, each bounded by its time-out. Qt puts back the line settings the device
// had when the port is closed.
class QtSerialPort : public SerialPort
{
public:
    QtSerialPort() = default;
    QtSerialPort(const QtSerialPort &) = delete;
    QtSerialPort &operator=(const QtSerialPort &) = delete;
    ~QtSerialPort() override;

    // `path` is a device path ("/dev/ttyUSB0") or a system port name ("COM1").
    bool Open(const std::string &path) override;
    bool Configure() override;
    void Close() override;
    bool IsOpen() const override { return port_.isOpen(); }
    std::size_t Write(std::span<const std::uint8_t> bytes,
                      std::chrono::milliseconds timeout) override;
    std::size_t Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) override;
    void PurgeReceive() override;
    void PurgeAll() override;
    std::string LastError() const override { return lastError_; }
    bool LastErrorDeniedAccess() const override { return deniedAccess_; }

    QSerialPort &port() { return port_; }

private:
    bool Fail();

    QSerialPort port_;
    std::string lastError_;
    bool deniedAccess_ = false;
};

// The relay's queues are 512 bytes each; the port buffers no more than that.
constexpr qint64 kSerialQueueSize = 512;

} // namespace ziru
