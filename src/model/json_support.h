// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Shared pieces of the JSON reader and writer: the document type, the refusal that names
// a field, and the reading of integers, names and texts with their checks.
namespace ziru::json {

using Json = nlohmann::ordered_json;

// Thrown while reading a JSON project; `message` is "path: problem" in the language asked.
struct ImportRefusal
{
    std::string message;
};

// The language of refusals, and the path of the value being read ("timers[3].timeUnit").
struct ReadContext
{
    bool english = true;

    std::string_view say(std::string_view englishText, std::string_view turkishText) const
    {
        return english ? englishText : turkishText;
    }
    [[noreturn]] void refuse(const std::string &path, const std::string &problem) const;
    [[noreturn]] void unknownField(const std::string &path) const;
    [[noreturn]] void expected(const std::string &path, std::string_view englishWhat,
                               std::string_view turkishWhat) const;
    [[noreturn]] void outOfRange(const std::string &path, std::int64_t value, std::int64_t min,
                                 std::int64_t max) const;
    [[noreturn]] void missing(const std::string &path) const;
};

std::string Member(const std::string &path, std::string_view name); // "a.b" or "b"
std::string Element(const std::string &path, std::size_t position); // "a[3]"

// An integer field: a number within min..max, one of `names` (value min + position), or
// the escape {"raw": n} that holds any 32-bit value unchecked.
std::int32_t ReadInteger(const ReadContext &context, const Json &value, const std::string &path,
                         std::int32_t min, std::int32_t max,
                         std::span<const std::string_view> names = {});

// A plain number within min..max (keys such as "line" and "number"; no escape).
std::int32_t ReadKey(const ReadContext &context, const Json &value, const std::string &path,
                     std::int32_t min, std::int32_t max);

// How an integer field is written: its name, the number, or {"raw": n} outside min..max.
Json WriteInteger(std::int32_t value, std::int32_t min, std::int32_t max,
                  std::span<const std::string_view> names = {});

// A text: UTF-8 in JSON, Windows-1254 bytes in the model, at most `capacity` characters.
std::string ReadText(const ReadContext &context, const Json &value, const std::string &path,
                     int capacity);

// The object's members must all be among `allowed`.
void CheckMembers(const ReadContext &context, const Json &object, const std::string &path,
                  std::initializer_list<std::string_view> allowed);

} // namespace ziru::json
