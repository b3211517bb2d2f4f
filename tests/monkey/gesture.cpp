// SPDX-License-Identifier: GPL-3.0-or-later
#include "gesture.h"

#include <array>
#include <cstdio>
#include <sstream>
#include <vector>

namespace ziru::monkey {

namespace {

// One row of the replay grammar: whether a path word follows the verb, and how many integers
// follow that.
struct Verb
{
    GestureKind kind;
    std::string_view word;
    // Filled into x, y and value, in that order.
    int numbers; // numbers after the path
    bool path;
};

// One row per GestureKind; ParseGesture finds a row by its word, FormatGesture by its kind.
constexpr std::array<Verb, 13> kVerbs = {{
    {GestureKind::Click, "click", 2, true},
    {GestureKind::DoubleClick, "dclick", 2, true},
    {GestureKind::RightClick, "rclick", 2, true},
    {GestureKind::Wheel, "wheel", 3, true},
    {GestureKind::Key, "key", 0, true},
    {GestureKind::Text, "text", 0, true},
    {GestureKind::Resize, "resize", 2, false},
    {GestureKind::Menu, "menu", 0, true},
    {GestureKind::Timer, "timer", 0, true},
    {GestureKind::Close, "close", 0, false},
    {GestureKind::Activate, "activate", 0, true},
    {GestureKind::Open, "open", 0, true},
    {GestureKind::Leave, "leave", 0, false},
}};

const Verb &VerbOf(GestureKind kind)
{
    for (const Verb &verb : kVerbs) {
        if (verb.kind == kind) {
            return verb;
        }
    }
    return kVerbs[0];
}

// "U+015F" for a code point.
std::string CodePointText(int code)
{
    char text[16];
    // At least four uppercase hex digits: 0x15F gives "U+015F", 0x1F600 gives "U+1F600".
    std::snprintf(text, sizeof text, "U+%04X", unsigned(code));
    return text;
}

std::optional<int> ReadCodePoint(const std::string &text)
{
    // At least one digit must follow "U+".
    if (text.size() < 3 || text.compare(0, 2, "U+") != 0) {
        return std::nullopt;
    }
    int code = 0;
    for (std::size_t i = 2; i < text.size(); ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                 : -1;
        // Checking before multiplying keeps code within int: once it passes 0x10FFFF any further
        // digit is refused, and "U+110000" fails the final check.
        if (digit < 0 || code > 0x10FFFF) {
            return std::nullopt;
        }
        code = code * 16 + digit;
    }
    return code <= 0x10FFFF ? std::optional<int>(code) : std::nullopt;
}

std::optional<int> ReadInt(const std::string &text)
{
    try {
        std::size_t used = 0;
        const long value = std::stol(text, &used);
        // The whole word must be a number ("12x" is refused) within plus or minus a million; stol
        // throws on words that are not numbers, which is caught below.
        if (used != text.size() || value < -1000000 || value > 1000000) {
            return std::nullopt;
        }
        return int(value);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

std::string FormatGesture(const Gesture &gesture)
{
    const Verb &verb = VerbOf(gesture.kind);
    std::string line(verb.word);
    if (gesture.kind == GestureKind::Text) {
        // For text, the code point takes the path's place.
        line += " " + CodePointText(gesture.value);
    } else if (verb.path) {
        line += " " + gesture.path;
    }
    const std::array<int, 3> numbers = {gesture.x, gesture.y, gesture.value};
    // Only the verb's count of numbers is written: wheel with x 500, y 250 and value -240 gives
    // "wheel PATH 500 250 -240".
    for (int i = 0; i < verb.numbers; ++i) {
        line += " " + std::to_string(numbers[std::size_t(i)]);
    }
    // Answers appear only when nonzero, as lowercase hex after "@".
    if (gesture.answers != 0) {
        char answers[24];
        std::snprintf(answers, sizeof answers, " @%llx",
                      static_cast<unsigned long long>(gesture.answers));
        line += answers;
    }
    if (!gesture.note.empty()) {
        line += "  # " + gesture.note;
    }
    return line;
}

std::optional<Gesture> ParseGesture(std::string_view line)
{
    Gesture gesture;
    // Everything after the first '#' is the note; its leading spaces are dropped, matching the two
    // spaces and "# " that FormatGesture writes.
    const std::size_t hash = line.find('#');
    if (hash != std::string_view::npos) {
        gesture.note = std::string(line.substr(hash + 1));
        while (!gesture.note.empty() && gesture.note.front() == ' ') {
            gesture.note.erase(0, 1);
        }
        line = line.substr(0, hash);
    }
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    if (!words.empty() && words.back().starts_with('@')) {
        try {
            std::size_t used = 0;
            gesture.answers = std::stoull(words.back().substr(1), &used, 16);
            // The whole rest of the word must be hex; a lone "@" makes stoull throw, and the line
            // is refused.
            if (used + 1 != words.back().size()) {
                return std::nullopt;
            }
        } catch (...) {
            return std::nullopt;
        }
        words.pop_back();
    }
    std::size_t next = 0;
    if (!words.empty()) {
        // The leading number is optional; no verb reads as an integer, so a verb is never taken
        // for it.
        if (const auto number = ReadInt(words[0])) {
            gesture.number = *number;
            next = 1;
        }
    }
    if (next >= words.size()) {
        return std::nullopt;
    }
    const Verb *verb = nullptr;
    for (const Verb &candidate : kVerbs) {
        if (candidate.word == words[next]) {
            verb = &candidate;
        }
    }
    if (verb == nullptr) {
        return std::nullopt;
    }
    gesture.kind = verb->kind;
    ++next;
    // The word count must match exactly: "7 click W 500 500" has 5 words, next is 2, and wanted is
    // 2 + 1 + 2.
    const std::size_t wanted = next + (verb->path ? 1 : 0) + std::size_t(verb->numbers);
    if (words.size() != wanted) {
        return std::nullopt;
    }
    if (verb->kind == GestureKind::Text) {
        const auto code = ReadCodePoint(words[next]);
        if (!code) {
            return std::nullopt;
        }
        gesture.value = *code;
        ++next;
    } else if (verb->path) {
        gesture.path = words[next++];
    }
    std::array<int *, 3> numbers = {&gesture.x, &gesture.y, &gesture.value};
    for (int i = 0; i < verb->numbers; ++i) {
        const auto number = ReadInt(words[next++]);
        if (!number) {
            return std::nullopt;
        }
        *numbers[std::size_t(i)] = *number;
    }
    return gesture;
}

} // namespace ziru::monkey
