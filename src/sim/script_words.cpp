// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/script_words.h"

#include "model/ladder_procedures.h"

#include <charconv>
#include <cmath>

namespace ziru::script {

// Scans byte by byte; blanks, tabs and carriage returns separate words and are dropped. A bare
// word stops at a blank, `#` or a double quote, so ab"c d" gives the word ab and then the quoted
// text c d. New tokens are appended after any already in `tokens`.
bool Tokenize(std::string_view line, std::vector<Token> &tokens, std::string &error)
{
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '#') {
            break;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        Token token;
        if (c == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    token.text.push_back(line[i + 1]);
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    token.text.push_back(line[i++]);
                }
            }
            if (!closed) {
                error = "unterminated quoted text";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '#' && line[i] != '"') {
                token.text.push_back(line[i++]);
            }
        }
        tokens.push_back(std::move(token));
    }
    return true;
}

std::optional<long long> ParseInteger(std::string_view text)
{
    long long value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars takes a leading minus but not a plus and stops at the first character it cannot
    // use, so ptr != end rejects trailing text such as 12s; a value beyond long long fails through
    // the error code.
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseNumber(std::string_view text)
{
    double value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Texts for infinity or NaN parse but are refused here, so callers only get finite numbers.
    if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseOnOff(std::string_view text)
{
    if (text == "on" || text == "ON") {
        return true;
    }
    if (text == "off" || text == "OFF") {
        return false;
    }
    return std::nullopt;
}

const char *OnOff(bool v)
{
    return v ? "on" : "off";
}

std::size_t Utf8Length(std::string_view text)
{
    std::size_t n = 0;
    for (unsigned char c : text) {
        // Counts each byte that is not a continuation byte (10xxxxxx): "ç" is C3 A7 and counts
        // once.
        n += (c & 0xC0) != 0x80;
    }
    return n;
}

bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i++]);
        std::size_t extra = 0;
        // The lead byte sets how many continuation bytes must follow: C2..DF one, E0..EF two,
        // F0..F4 three. A stray continuation byte, C0, C1 or F5..FF fails at once.
        if (b < 0x80) {
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
        } else {
            return false;
        }
        for (; extra > 0; --extra, ++i) {
            if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                return false;
            }
        }
    }
    return true;
}

std::optional<unsigned> ControlCharacter(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto b = static_cast<unsigned char>(line[i]);
        if ((b < 0x20 && b != '\t' && b != '\r') || b == 0x7F) {
            return b;
        }
        // U+0080..U+009F are C2 80..C2 9F in UTF-8.
        if (b == 0xC2 && i + 1 < line.size()) {
            const auto next = static_cast<unsigned char>(line[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                // Here the second byte equals the code point, so C2 85 reports 0x85.
                return next;
            }
        }
    }
    return std::nullopt;
}

std::string Quoted(const std::string &text)
{
    std::string q = "\"";
    for (char c : text) {
        // Escapes exactly the two characters Tokenize unescapes, so Tokenize reads the result back
        // as one quoted token with the same text.
        if (c == '"' || c == '\\') {
            q.push_back('\\');
        }
        q.push_back(c);
    }
    return q + "\"";
}

std::string TwoDigits(int v)
{
    // Pads only 0..9: 7 gives "07", 12 gives "12", and a negative value gets no zero.
    std::string text(v >= 0 && v < 10 ? 1 : 0, '0');
    text += std::to_string(v);
    return text;
}

std::optional<std::int64_t> WaitTicks(std::string_view text)
{
    // A million hours in 100 ms ticks: 1e6 × 3600 s × 10.
    constexpr double kMaxTicks = 1e6 * 3600 * 10;
    double ticksPerUnit = 10;
    if (!text.empty()) {
        switch (text.back()) {
        case 's':
            ticksPerUnit = 10;
            break;
        case 'm':
            ticksPerUnit = 60 * 10;
            break;
        case 'h':
            ticksPerUnit = 3600 * 10;
            break;
        case 'd':
            ticksPerUnit = 86400 * 10;
            break;
        default:
            ticksPerUnit = 0;
            break;
        }
        // An unknown last character leaves the text whole, with seconds as the unit, so a bare 90
        // is 900 ticks and 90x then fails in ParseNumber.
        if (ticksPerUnit != 0) {
            text.remove_suffix(1);
        } else {
            ticksPerUnit = 10;
        }
    }
    const std::optional<double> value = ParseNumber(text);
    // The limit is checked on the product before rounding; 45m is 45 × 600 = 27000 ticks and 1.5h
    // is 54000.
    if (!value || *value < 0 || *value * ticksPerUnit > kMaxTicks) {
        return std::nullopt;
    }
    // Rounds to the nearest tick: 0.04 s is 0.4 ticks and becomes 0.
    return std::llround(*value * ticksPerUnit);
}

// The digits of a time form around its one separator, read back through FormatValue so
// that only the form the unit shows is taken.
std::optional<std::int32_t> ParseTimeForm(std::int32_t unit, std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    const std::size_t separator = text.find_first_of(".:");
    if (separator == std::string_view::npos || text.size() > 8) {
        return std::nullopt;
    }
    // Joins the digits on both sides of the separator: "0:30" becomes "030" and "12.5" becomes
    // "125"; a second separator leaves a non-digit and fails below.
    std::string digits(text.substr(0, separator));
    digits += text.substr(separator + 1);
    const std::optional<long long> number = ParseInteger(digits);
    if (!number || *number < 0 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const bool twoFields = text[separator] == ':';
    // With ':' the last two digits are the seconds field, so 1:75 is refused.
    if (twoFields && *number % 100 >= 60) {
        return std::nullopt;
    }
    const auto value = std::int32_t(twoFields ? MinSecToSeconds(std::int32_t(*number)) : *number);
    const std::string shown = FormatValue(unit, value);
    // Left-pads the text with zeros to the length of the shown form, so "0:30" becomes "00:30" and
    // "12.5" becomes "012.5"; a different separator or field width then fails to match.
    std::string written(shown.size() > text.size() ? shown.size() - text.size() : 0, '0');
    written += text;
    if (written != shown) {
        return std::nullopt;
    }
    return value;
}

} // namespace ziru::script
