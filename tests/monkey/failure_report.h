// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gesture.h"

#include <cstdint>
#include <string>

// What the tester leaves behind when something breaks: the replay file, which names the
// seed, the gestures drawn from it before the last 50, and those 50 written out, so that
// `ziru-monkey --replay FILE` runs the same gestures again. The last gestures are kept in a
// fixed buffer so that a crash (a signal or a sanitizer's report) still writes the file.
namespace ziru::monkey {

struct RunHeader
{
    std::uint64_t seed = 0;
    std::string start;  // the --start file, empty for the rich example
    std::string window; // the --window name, empty when roaming
};

class FailureReport
{
public:
    static constexpr int kKept = 50;

    // Where the replay file goes, and what its header says. Installs the crash handlers.
    static void Begin(const std::string &replayFile, const RunHeader &header);
    // A gesture about to run.
    static void Record(const Gesture &gesture);
    // Writes the replay file for a failure at the last recorded gesture and prints the
    // failure with the file's name on stderr.
    static void Fail(const std::string &what);
    static const std::string &replayFile();
};

// Turns Qt's warnings of a misuse (QObject, layouts, painters, widgets, timers) into a
// failure, which the tester reads after each gesture; other messages are printed.
void InstallQtMessageCheck();
// The misuse reported since the last call, empty when none.
std::string TakeQtMisuse();

} // namespace ziru::monkey
