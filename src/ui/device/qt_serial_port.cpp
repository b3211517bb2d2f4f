// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/device/qt_serial_port.h"

#include <QElapsedTimer>

namespace ziru {

namespace {

// Milliseconds left of `timeout` since `clock` started; never negative.
int Remaining(const QElapsedTimer &clock, std::chrono::milliseconds timeout)
{
    // For example, with a 500 ms time-out and 620 ms elapsed, left is -120 and 0 is returned.
    // Callers treat 0 as time used up.
    const qint64 left = timeout.count() - clock.elapsed();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

QtSerialPort::~QtSerialPort()
{
    Close();
}

bool QtSerialPort::Fail()
{
    // Fail keeps the message and whether it was a permission error, then clears the port's error
    // so the next call starts clean. It always returns false, so callers can return its result
    // directly.
    lastError_ = port_.errorString().toStdString();
    deniedAccess_ = port_.error() == QSerialPort::PermissionError;
    port_.clearError();
    return false;
}

bool QtSerialPort::Open(const std::string &path)
{
    // Opening again closes any earlier port first, so the same object can move to another path.
    Close();
    lastError_.clear();
    port_.clearError();
    port_.setPortName(QString::fromLocal8Bit(path.c_str()));
    if (!port_.open(QIODevice::ReadWrite)) {
        return Fail();
    }
    return true;
}

bool QtSerialPort::Configure()
{
    if (!port_.isOpen()) {
        return false;
    }
    // 56000 is not a standard rate everywhere; where the device refuses it, the nearest
    // standard rate stands in (a pseudo-terminal ignores the rate anyway).
    if (!port_.setBaudRate(static_cast<qint32>(kLinkBaudRate)) &&
        !port_.setBaudRate(QSerialPort::Baud57600)) {
        return Fail();
    }
    // Every one of the 8N1 framing settings must be accepted, or configuration fails with the
    // port's error.
    if (!port_.setDataBits(QSerialPort::Data8) || !port_.setParity(QSerialPort::NoParity) ||
        !port_.setStopBits(QSerialPort::OneStop) ||
        !port_.setFlowControl(QSerialPort::NoFlowControl)) {
        return Fail();
    }
    // This caps Qt's own read buffer at the relay's queue size.
    port_.setReadBufferSize(kSerialQueueSize);
    // Anything sent or received before the line was set up is discarded.
    PurgeAll();
    // The relay needs no modem lines; a device without them (a pseudo-terminal) refuses
    // the change, which is not an error.
    port_.setDataTerminalReady(false);
    port_.setRequestToSend(false);
    // This clears the error left by a refused modem-line change, so it does not show up in a later
    // call.
    port_.clearError();
    return true;
}

void QtSerialPort::Close()
{
    if (port_.isOpen()) {
        port_.close();
    }
    port_.clearError();
}

std::size_t QtSerialPort::Write(std::span<const std::uint8_t> bytes,
                                std::chrono::milliseconds timeout)
{
    if (!port_.isOpen() || bytes.empty()) {
        return 0;
    }
    QElapsedTimer clock;
    clock.start();
    // write only queues the bytes in Qt's buffer. A result of 0 or less means nothing was queued,
    // and the error is cleared.
    const qint64 queued =
        port_.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    if (queued <= 0) {
        port_.clearError();
        return 0;
    }
    // Each wait is bounded by the time still left, so the whole write stays within `timeout` even
    // across several partial drains.
    while (port_.bytesToWrite() > 0) {
        const int left = Remaining(clock, timeout);
        if (left == 0 || !port_.waitForBytesWritten(left)) {
            break;
        }
    }
    const qint64 unsent = port_.bytesToWrite();
    port_.clearError();
    // The result counts the bytes that left the buffer. For example, if 40 bytes were queued and 8
    // were still unsent at the time-out, the result is 32.
    return static_cast<std::size_t>(std::max<qint64>(0, queued - unsent));
}

std::size_t QtSerialPort::Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout)
{
    if (!port_.isOpen()) {
        return 0;
    }
    QElapsedTimer clock;
    clock.start();
    std::size_t done = 0;
    // The loop stops when the buffer is full, time runs out, or a read fails. The result may
    // therefore be partial, and an empty buffer returns 0 without waiting.
    while (done < buffer.size()) {
        if (port_.bytesAvailable() > 0) {
            const qint64 n = port_.read(reinterpret_cast<char *>(buffer.data() + done),
                                        qint64(buffer.size() - done));
            if (n < 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
            // This re-checks straight away without waiting, since more bytes may already be
            // buffered.
            continue;
        }
        const int left = Remaining(clock, timeout);
        if (left == 0 || !port_.waitForReadyRead(left)) {
            break;
        }
    }
    port_.clearError();
    return done;
}

void QtSerialPort::PurgeReceive()
{
    if (port_.isOpen()) {
        // clear drops the system's pending input, and readAll drops what Qt had already buffered.
        port_.clear(QSerialPort::Input);
        port_.readAll();
        port_.clearError();
    }
}

void QtSerialPort::PurgeAll()
{
    if (port_.isOpen()) {
        port_.clear(QSerialPort::AllDirections);
        port_.readAll();
        port_.clearError();
    }
}

} // namespace ziru
