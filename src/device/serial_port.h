// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The few things the link needs from a serial port. One implementation sits on POSIX
// termios (command line, tests); the editor adapts its own toolkit's port to it.
namespace ziru {

class SerialPort
{
public:
    virtual ~SerialPort() = default;

    // Opens the device for reading and writing and remembers its current line settings,
    // so that Close can put them back. Returns false (and leaves the port closed) when
    // the device cannot be opened.
    virtual bool Open(const std::string &path) = 0;

    // Applies the relay's line settings: 56000 baud, 8 data bits, no parity, 1 stop bit,
    // raw bytes, no flow control of any kind; then purges both directions and clears DTR
    // and RTS. Modem lines that the device lacks are not an error.
    virtual bool Configure() = 0;

    // Puts back the settings saved by Open and closes the device. Harmless when closed.
    virtual void Close() = 0;

    virtual bool IsOpen() const = 0;

    // Writes all bytes or as many as the time-out allows; returns the number written.
    virtual std::size_t Write(std::span<const std::uint8_t> bytes,
                              std::chrono::milliseconds timeout) = 0;

    // Waits until `buffer` is full or the time-out has passed since the call began;
    // returns the number of bytes read.
    virtual std::size_t Read(std::span<std::uint8_t> buffer,
                             std::chrono::milliseconds timeout) = 0;

    // Drops whatever has arrived and not been read.
    virtual void PurgeReceive() = 0;

    // Drops unread input and unsent output.
    virtual void PurgeAll() = 0;

    // The system's text for the last failure of Open or Configure (may be empty).
    virtual std::string LastError() const { return {}; }

    // Whether the last failure of Open was the system refusing access to the device.
    virtual bool LastErrorDeniedAccess() const { return false; }
};

// Total time-outs of every read and every write on the link.
constexpr std::chrono::milliseconds kLinkTimeout{1000};

// The relay's fixed line speed.
constexpr unsigned kLinkBaudRate = 56000;

} // namespace ziru
