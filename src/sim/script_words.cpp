// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/script_words.h"

#include <charconv>
#include <cmath>

namespace ziru::script {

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
        n += (c & 0xC0) != 0x80;
    }
    return n;
}

std::string Quoted(const std::string &text)
{
    std::string q = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            q.push_back('\\');
        }
        q.push_back(c);
    }
    return q + "\"";
}

std::string TwoDigits(int v)
{
    std::string text(v >= 0 && v < 10 ? 1 : 0, '0');
    text += std::to_string(v);
    return text;
}

std::optional<std::int64_t> WaitTicks(std::string_view text)
{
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
        if (ticksPerUnit != 0) {
            text.remove_suffix(1);
        } else {
            ticksPerUnit = 10;
        }
    }
    const std::optional<double> value = ParseNumber(text);
    if (!value || *value < 0 || *value * ticksPerUnit > kMaxTicks) {
        return std::nullopt;
    }
    return std::llround(*value * ticksPerUnit);
}

} // namespace ziru::script
