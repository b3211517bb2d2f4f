// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/json_support.h"

#include "model/text_codec.h"

#include <algorithm>
#include <limits>

namespace ziru::json {

namespace {

// The full 32-bit range, used as the bounds for the raw escape so that any 32-bit value passes
// ReadKey's range check unchanged.
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Quotes each name and joins them with ", ", so {"on", "off"} gives "on", "off". It is used only
// in refusal messages, and an empty span gives an empty text.
std::string NameList(std::span<const std::string_view> names)
{
    std::string list;
    for (std::string_view name : names) {
        if (!list.empty()) {
            list += ", ";
        }
        list += "\"" + std::string(name) + "\"";
    }
    return list;
}

// A JSON integer as a 64-bit value; huge unsigned numbers clamp to the int64 maximum.
std::int64_t IntegerOf(const Json &value)
{
    // Only unsigned numbers above the int64 maximum are clamped. The clamped value still fails
    // every 32-bit range check, so the refusal shows a large positive number rather than a wrapped
    // negative one.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        return u > std::uint64_t(std::numeric_limits<std::int64_t>::max())
                   ? std::numeric_limits<std::int64_t>::max()
                   : std::int64_t(u);
    }
    return value.get<std::int64_t>();
}

std::int32_t ReadRaw(const ReadContext &context, const Json &value, const std::string &path)
{
    CheckMembers(context, value, path, {"raw"});
    // missing never returns, so the lookup below runs only when "raw" is present.
    if (!value.contains("raw")) {
        context.missing(Member(path, "raw"));
    }
    return ReadKey(context, value["raw"], Member(path, "raw"), kInt32Min, kInt32Max);
}

} // namespace

void ReadContext::refuse(const std::string &path, const std::string &problem) const
{
    // An empty path leaves the problem bare, so a top-level refusal has no leading ": ".
    throw ImportRefusal{path.empty() ? problem : path + ": " + problem};
}

void ReadContext::unknownField(const std::string &path) const
{
    refuse(path, std::string(say("unknown field", "bilinmeyen alan")));
}

void ReadContext::expected(const std::string &path, std::string_view englishWhat,
                           std::string_view turkishWhat) const
{
    refuse(path, english ? "expected " + std::string(englishWhat)
                         : std::string(turkishWhat) + " bekleniyor");
}

void ReadContext::outOfRange(const std::string &path, std::int64_t value, std::int64_t min,
                             std::int64_t max) const
{
    // For example, 300 against 0..255 reads "300 is out of range 0..255".
    const std::string range = std::to_string(min) + ".." + std::to_string(max);
    refuse(path, english ? std::to_string(value) + " is out of range " + range
                         : std::to_string(value) + ", " + range + " aralığının dışında");
}

void ReadContext::missing(const std::string &path) const
{
    refuse(path, std::string(say("missing", "eksik")));
}

std::string Member(const std::string &path, std::string_view name)
{
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

std::string Element(const std::string &path, std::size_t position)
{
    return path + "[" + std::to_string(position) + "]";
}

std::int32_t ReadKey(const ReadContext &context, const Json &value, const std::string &path,
                     std::int32_t min, std::int32_t max)
{
    // Floating numbers such as 1.5 fail this test as well, so only whole JSON numbers reach the
    // range check.
    if (!value.is_number_integer()) {
        context.expected(path, "an integer", "tamsayı");
    }
    const std::int64_t v = IntegerOf(value);
    // The comparison is done in 64 bits, so values beyond the 32-bit range are refused before the
    // narrowing cast.
    if (v < min || v > max) {
        context.outOfRange(path, v, min, max);
    }
    return std::int32_t(v);
}

std::int32_t ReadInteger(const ReadContext &context, const Json &value, const std::string &path,
                         std::int32_t min, std::int32_t max,
                         std::span<const std::string_view> names)
{
    // An object is always taken as the raw escape, which skips both min..max and the names.
    if (value.is_object()) {
        return ReadRaw(context, value, path);
    }
    // A string counts as a name only for fields that have names; otherwise it falls through and is
    // refused as not an integer.
    if (value.is_string() && !names.empty()) {
        const auto text = value.get<std::string>();
        const auto found = std::find(names.begin(), names.end(), text);
        if (found == names.end()) {
            context.refuse(path, context.english
                                     ? "\"" + text + "\" is not one of " + NameList(names)
                                     : "\"" + text + "\", " + NameList(names) +
                                           " değerlerinden biri değil");
        }
        // A name's value is min plus its position: with min 1 and names {"a", "b", "c"}, "b" reads
        // as 2.
        return min + std::int32_t(found - names.begin());
    }
    if (!value.is_number_integer()) {
        // expected never returns, so the message that lists names is given only to fields that
        // have names.
        if (names.empty()) {
            context.expected(path, "an integer", "tamsayı");
        }
        context.expected(path, "an integer or one of " + NameList(names),
                         "tamsayı veya " + NameList(names) + " değerlerinden biri");
    }
    return ReadKey(context, value, path, min, max);
}

Json WriteInteger(std::int32_t value, std::int32_t min, std::int32_t max,
                  std::span<const std::string_view> names)
{
    // Values outside min..max are written as the raw escape, so ReadInteger reads them back
    // without a range check.
    if (value < min || value > max) {
        return Json{{"raw", value}};
    }
    // value >= min here, so the position is never negative. Positions past the names are written
    // as plain numbers: with min 0 and two names, 5 is written as 5.
    const auto position = std::size_t(value - min);
    if (position < names.size()) {
        return std::string(names[position]);
    }
    return value;
}

std::string ReadText(const ReadContext &context, const Json &value, const std::string &path,
                     int capacity)
{
    if (!value.is_string()) {
        context.expected(path, "a text", "metin");
    }
    const auto &utf8 = value.get_ref<const std::string &>();
    // Checked before conversion, so Utf8ToCp1254 sees only characters that the code page holds.
    if (!FitsCp1254(utf8)) {
        context.refuse(path, std::string(context.say(
                                 "holds a character that Windows-1254 (Turkish) lacks",
                                 "Windows-1254 (Türkçe) kod sayfasında olmayan bir karakter "
                                 "içeriyor")));
    }
    std::string bytes = Utf8ToCp1254(utf8);
    // The capacity is measured after conversion, one byte per character, so "ş" counts as one even
    // though it takes two UTF-8 bytes.
    if (int(bytes.size()) > capacity) {
        const std::string n = std::to_string(capacity);
        context.refuse(path, context.english ? "is longer than " + n + " characters"
                                             : n + " karakterden uzun");
    }
    return bytes;
}

void CheckMembers(const ReadContext &context, const Json &object, const std::string &path,
                  std::initializer_list<std::string_view> allowed)
{
    // Refuses at the first unknown member in document order. Members that are required are not
    // checked here.
    for (const auto &[name, member] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
            context.unknownField(Member(path, name));
        }
    }
}

} // namespace ziru::json
