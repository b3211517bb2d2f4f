// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gesture.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The command line of the tester:
//
//   ziru-monkey --seed S --gestures N [--start FILE.ldr] [--window NAME] [--replay FILE]
//               [--replay-out FILE] [--verbose]
//
// --replay runs a replay file: its seed, start file and window (the command line's win),
// the gestures drawn from the seed up to its `run` line, then its gesture lines.
// --replay-out names the replay file a failure writes (default:
// ziru-monkey-seed-S.replay in the current directory). --verbose prints each gesture's line
// as it runs.
namespace ziru::monkey {

struct MonkeyOptions
{
    std::uint64_t seed = 0;
    int gestures = 0;
    std::string start;
    std::string window;
    std::string replay;
    std::string replayOut;
    bool verbose = false;
    // From the replay file: how many gestures come from the seed, and the written ones.
    int drawn = 0;
    std::vector<Gesture> written;
};

struct UsageError
{
    std::string text;
};

std::variant<MonkeyOptions, UsageError> ParseOptions(const std::vector<std::string> &arguments);
std::string UsageText();

// Reads the replay file into `options` (seed, start, window, run and gesture lines); an
// error names the line that could not be read.
std::variant<MonkeyOptions, UsageError> ReadReplay(const std::string &file, MonkeyOptions options);

} // namespace ziru::monkey
