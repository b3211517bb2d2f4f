// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_line_fields.h"

#include "model/ladder_declarations.h"

namespace ziru {

namespace {

// Longer texts are refused before any digit is read, so an accepted value always lies in 0..999.
constexpr int kMaxLineFieldDigits = 3;

bool ValidLine(int value)
{
    return value >= 1 && value <= kLadderLines;
}

} // namespace

// Each blank counts as a zero digit, so " 7" reads 7, "7 " reads 70 and "2 5" reads 205; an empty
// text reads 0, which ValidLine then refuses.
int ReadLineField(std::string_view text)
{
    if (text.size() > kMaxLineFieldDigits) {
        return -1;
    }
    int value = 0;
    for (const char c : text) {
        if (c == ' ') {
            value *= 10;
        } else if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
        } else {
            return -1;
        }
    }
    return value;
}

bool LeaveStartLineField(PrintLines &lines, std::string_view text)
{
    const int value = ReadLineField(text);
    if (!ValidLine(value)) {
        return false;
    }
    lines.startLine = value;
    // Example: a start of 50 accepted while the end is 30 moves the end to 50, keeping start no
    // greater than end.
    if (lines.endLine < value) {
        lines.endLine = value;
    }
    return true;
}

bool LeaveEndLineField(PrintLines &lines, std::string_view text)
{
    const int value = ReadLineField(text);
    if (!ValidLine(value)) {
        return false;
    }
    lines.endLine = value;
    // An end of 10 under a start of 40 pulls the start down to 10.
    if (lines.startLine > value) {
        lines.startLine = value;
    }
    return true;
}

} // namespace ziru
