// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The words of a simulation script line and the values they stand for.
namespace ziru::script {

struct Token
{
    std::string text;
    bool quoted = false;
};

// Splits a line into words and quoted texts; `#` outside quotes ends the line. Inside
// quotes, \" stands for a double quote and \\ for a backslash. False, with the reason in
// `error`, for an unterminated quoted text.
bool Tokenize(std::string_view line, std::vector<Token> &tokens, std::string &error);

// The whole text as a number; nullopt for anything else (an empty text included).
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);
// "on"/"ON" and "off"/"OFF".
std::optional<bool> ParseOnOff(std::string_view text);
const char *OnOff(bool v);

// Characters of a UTF-8 text.
std::size_t Utf8Length(std::string_view text);
// Whether the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view text);
// The first control character of a UTF-8 line (C0 but tab and carriage return, DEL, C1):
// its code; nullopt for a line of text.
std::optional<unsigned> ControlCharacter(std::string_view line);
// The text in double quotes, its quotes and backslashes escaped as Tokenize reads them.
std::string Quoted(const std::string &text);
// 0..9 with a leading zero.
std::string TwoDigits(int v);

// A wait's length in ticks: seconds (`90`, `90s`), minutes (`45m`), hours (`36h`) or
// days (`7d`), fractions allowed, at most a million hours: longer than any time a
// program can hold.
std::optional<std::int64_t> WaitTicks(std::string_view text);

// A timed value written in the form the timer table and the LCD show for the time unit
// (FormatValue: "00:30" for 30 s of unit Min:Sec, "012.5" for 125 tenths; leading zeros
// or blanks may be left out: "0:30", "12.5"), in the unit's steps; nullopt for another
// text. A plain number is not a time form.
std::optional<std::int32_t> ParseTimeForm(std::int32_t unit, std::string_view text);

} // namespace ziru::script
