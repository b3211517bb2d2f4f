// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/random_bytes.h"
#include "device/serial_port.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

// An in-memory serial port: every write is handed to a responder whose answer becomes
// readable at once. A read that finds too few bytes returns short, as a real port
// does when its time-out passes, but without waiting.
namespace ziru::test {

// Tests hand the fake to the code under test and then inspect the public fields below directly.
// The fields record what was written, opened and purged, and they also set how the port answers.
class FakeSerialPort : public SerialPort
{
public:
    using Responder = std::function<std::vector<std::uint8_t>(std::span<const std::uint8_t>)>;

    // With no responder, writes are still recorded and counted, but nothing ever becomes readable
    // unless a test pushes bytes into incoming itself.
    explicit FakeSerialPort(Responder responder = {}) : responder_(std::move(responder)) {}

    bool Open(const std::string &path) override
    {
        openedPath = path;
        // canOpen alone decides the result. A failed open leaves open_ false, so LastError returns
        // openError and every Write and Read returns 0.
        open_ = canOpen;
        ++opens;
        return open_;
    }
    bool Configure() override { return open_; }
    std::string LastError() const override { return open_ ? std::string() : openError; }
    bool LastErrorDeniedAccess() const override { return !open_ && deniedAccess; }
    void Close() override
    {
        // Only closing an open port is counted, so a second Close or a Close before any Open
        // leaves closes unchanged.
        if (open_) {
            ++closes;
        }
        open_ = false;
    }
    bool IsOpen() const override { return open_; }

    std::size_t Write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds) override
    {
        if (!open_) {
            return 0;
        }
        // writeLimit mimics a partial write. For example, with writeLimit 3 and 5 bytes offered, n
        // is 3: only those 3 bytes are recorded and given to the responder, and the caller sees 3
        // and must send the rest again.
        const std::size_t n = std::min(bytes.size(), writeLimit);
        written.insert(written.end(), bytes.begin(), bytes.begin() + n);
        // written joins every accepted byte into one stream, while writes keeps each call as its
        // own entry, so tests can check framing as well as content.
        writes.emplace_back(bytes.begin(), bytes.begin() + n);
        if (responder_) {
            const auto answer = responder_(bytes.first(n));
            // Answers are appended rather than replacing what is there, so replies to several
            // writes queue up in the order of the writes.
            incoming.insert(incoming.end(), answer.begin(), answer.end());
        }
        return n;
    }

    std::size_t Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds) override
    {
        if (!open_) {
            return 0;
        }
        std::size_t n = 0;
        // Bytes leave incoming oldest first. If fewer are queued than the buffer holds, the short
        // count comes back at once.
        while (n < buffer.size() && !incoming.empty()) {
            buffer[n++] = incoming.front();
            incoming.pop_front();
        }
        return n;
    }

    void PurgeReceive() override
    {
        incoming.clear();
        ++purges;
    }
    // Unlike PurgeReceive, this clears the queue without counting, so purges counts only receive
    // purges.
    void PurgeAll() override { incoming.clear(); }

    void setResponder(Responder responder) { responder_ = std::move(responder); }

    bool canOpen = true;
    std::string openError = "No such file or directory";
    bool deniedAccess = false;
    // SIZE_MAX means no cap on the bytes accepted per write.
    std::size_t writeLimit = SIZE_MAX;
    std::string openedPath;
    int opens = 0;
    int closes = 0;
    int purges = 0;
    std::vector<std::uint8_t> written;
    std::vector<std::vector<std::uint8_t>> writes;
    std::deque<std::uint8_t> incoming;

private:
    bool open_ = false;
    Responder responder_;
};

// Key exchange bytes in a fixed order, then zeros.
class ScriptedRandomBytes : public RandomBytes
{
public:
    explicit ScriptedRandomBytes(std::vector<std::uint8_t> bytes = {}) : bytes_(std::move(bytes))
    {
    }
    void Reseed() override { ++reseeds; }
    // Once the script runs out, every further call yields 0. Reseed does not reset next_, so
    // reseeding never replays the script.
    std::uint8_t Next() override { return next_ < bytes_.size() ? bytes_[next_++] : 0; }
    int reseeds = 0;

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

} // namespace ziru::test
