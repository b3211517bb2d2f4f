// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey_options.h"

#include <fstream>
#include <optional>

namespace ziru::monkey {

namespace {

// Accepts only plain decimal digits, at most 20 of them (as many as UINT64_MAX has), so signs,
// spaces and hex are refused before std::stoull sees them; an empty string gives nullopt.
std::optional<std::uint64_t> ReadNumber(const std::string &text, std::uint64_t limit)
{
    if (text.empty() || text.size() > 20 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    try {
        // A 20-digit number above UINT64_MAX makes stoull throw out_of_range, which is caught
        // below as nullopt; a value above `limit` is refused the same way.
        const std::uint64_t value = std::stoull(text);
        return value <= limit ? std::optional<std::uint64_t>(value) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

std::string UsageText()
{
    return "usage: ziru-monkey --seed S --gestures N [--start FILE.ldr] [--window NAME]\n"
           "                   [--replay FILE] [--replay-out FILE] [--verbose]\n"
           "Throws N random gestures, drawn from seed S, at the editor running off screen, and\n"
           "checks the edit history's invariants after each. Exit 0: every invariant held;\n"
           "1: one broke (a replay file of the last gestures is written); 2: wrong usage.\n";
}

// Every option except --help, -h and --verbose consumes the next argument as its value, even one
// starting with "--", so "--seed --verbose" fails as a seed that is not a number; --help returns
// at once with an empty error text.
std::variant<MonkeyOptions, UsageError> ParseOptions(const std::vector<std::string> &arguments)
{
    MonkeyOptions options;
    bool seed = false, gestures = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &option = arguments[i];
        if (option == "--help" || option == "-h") {
            return UsageError{};
        }
        if (option == "--verbose") {
            options.verbose = true;
            continue;
        }
        // An option with nothing after it, as in "--seed 3 --gestures", ends here.
        if (i + 1 >= arguments.size()) {
            return UsageError{option + " wants a value"};
        }
        const std::string &value = arguments[++i];
        if (option == "--seed") {
            const auto number = ReadNumber(value, UINT64_MAX);
            if (!number) {
                return UsageError{"--seed wants a whole number, not " + value};
            }
            options.seed = *number;
            seed = true;
        } else if (option == "--gestures") {
            const auto number = ReadNumber(value, 100000000);
            if (!number) {
                return UsageError{"--gestures wants a number 0..100000000, not " + value};
            }
            // The limit of 100000000 passed to ReadNumber keeps this cast within int.
            options.gestures = int(*number);
            gestures = true;
        } else if (option == "--start") {
            options.start = value;
        } else if (option == "--window") {
            options.window = value;
        } else if (option == "--replay") {
            options.replay = value;
        } else if (option == "--replay-out") {
            options.replayOut = value;
        } else {
            return UsageError{"unknown option " + option};
        }
    }
    // With --replay, the file decides the gesture count and --gestures is ignored, so neither
    // --seed nor --gestures is required.
    if (!options.replay.empty()) {
        auto replay = ReadReplay(options.replay, options);
        if (auto *read = std::get_if<MonkeyOptions>(&replay)) {
            // The run is the drawn gestures followed by the written ones: "run 40" and three
            // gesture lines give 43.
            read->gestures = read->drawn + int(read->written.size());
            // ReadReplay starts from these options, but a seed line in the file overwrites the
            // seed, so a --seed given on the command line is put back here.
            if (seed) {
                read->seed = options.seed;
            }
        }
        return replay;
    }
    if (!seed || !gestures) {
        return UsageError{"--seed and --gestures are needed (or --replay)"};
    }
    return options;
}

// `options` is taken by value and returned filled in; blank lines and lines whose first non-blank
// character is '#' are skipped, while `number` counts every line read, skipped ones included, for
// the error text.
std::variant<MonkeyOptions, UsageError> ReadReplay(const std::string &file, MonkeyOptions options)
{
    std::ifstream in(file);
    if (!in) {
        return UsageError{"cannot read the replay file " + file};
    }
    // Empty means the command line gave no value; a start file or window named there wins over the
    // file's, and is restored after the loop.
    const std::string commandStart = options.start;
    const std::string commandWindow = options.window;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        // The first word is the keyword; the rest, with leading spaces and trailing spaces, tabs
        // and carriage returns dropped, is its value: "run  12 \r" gives word "run" and rest "12".
        const std::size_t space = line.find(' ', first);
        const std::string word =
            line.substr(first, space == std::string::npos ? std::string::npos : space - first);
        std::string rest;
        if (space != std::string::npos &&
            line.find_first_not_of(' ', space) != std::string::npos) {
            rest = line.substr(line.find_first_not_of(' ', space));
            rest.erase(rest.find_last_not_of(" \t\r") + 1);
        }
        if (word == "seed") {
            const auto seed = ReadNumber(rest, UINT64_MAX);
            if (!seed) {
                return UsageError{file + ":" + std::to_string(number) + ": a seed is a number"};
            }
            options.seed = *seed;
        } else if (word == "start") {
            options.start = rest;
        } else if (word == "window") {
            options.window = rest;
        } else if (word == "run") {
            const auto run = ReadNumber(rest, 100000000);
            if (!run) {
                return UsageError{file + ":" + std::to_string(number) + ": run wants a number"};
            }
            options.drawn = int(*run);
        } else if (auto gesture = ParseGesture(line)) {
            options.written.push_back(*gesture);
        } else {
            return UsageError{file + ":" + std::to_string(number) + ": not a gesture: " + line};
        }
    }
    if (!commandStart.empty()) {
        options.start = commandStart;
    }
    if (!commandWindow.empty()) {
        options.window = commandWindow;
    }
    return options;
}

} // namespace ziru::monkey
