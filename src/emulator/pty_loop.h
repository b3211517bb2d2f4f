// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "emulator/relay_emulator.h"

#include <chrono>
#include <iosfwd>
#include <string>

// Serves a relay emulator on a pseudo-terminal until a termination signal arrives or
// the line has been idle for the given time.
namespace ziru {

struct PtyLoopOptions
{
    bool pace = false;                          // answer at the pace of 56000 baud
    std::chrono::milliseconds exitAfterIdle{0}; // 0: run until signalled
};

class PtyLoop
{
public:
    PtyLoop() = default;
    PtyLoop(const PtyLoop &) = delete;
    PtyLoop &operator=(const PtyLoop &) = delete;
    ~PtyLoop();

    // Creates the pseudo-terminal (raw mode) and blocks SIGTERM/SIGINT for the loop.
    // Returns false with `error` set on failure.
    bool Create(std::string &error);

    // The path an editor opens (the slave side).
    const std::string &devicePath() const { return slavePath_; }

    void Run(RelayEmulator &relay, const PtyLoopOptions &options);

private:
    int master_ = -1;
    int slave_ = -1; // held open so the master never sees a hang-up between editors
    int signals_ = -1;
    std::string slavePath_;
};

} // namespace ziru
