// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/json_ladder.h"

#include "model/ladder_declarations.h"
#include "model/operands.h"
#include "model/text_codec.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <utility>

namespace ziru::json {

namespace {

// Bounds for the raw cell form, which accepts any 32-bit value for kind, index and variant or
// type.
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Indexed by a contact's Variant; VariantNames trims the list to the count a kind offers.
constexpr std::array<std::string_view, 4> kVariantNames{"normallyOpen", "normallyClosed",
                                                        "risingEdge", "fallingEdge"};
constexpr std::array<std::string_view, 6> kOutputCoilTypeNames{
    "level", "toggle", "setLatch", "resetLatch", "setPulse", "resetPulse"};
// The same as the output coil names except at index 1, where a screen coil is "timed" rather than
// "toggle".
constexpr std::array<std::string_view, 6> kScreenCoilTypeNames{
    "level", "timed", "setLatch", "resetLatch", "setPulse", "resetPulse"};
constexpr std::array<std::string_view, 3> kTimerCoilTypeNames{"start", "reset", "gate"};
constexpr std::array<std::string_view, 3> kCounterCoilTypeNames{"count", "reset", "direction"};
// Used for every kind without a table of its own, so only type 0 has a name.
constexpr std::array<std::string_view, 1> kPlainCoilTypeNames{"level"};

// Link codes 0..11 by the sides they join, in the order L, R, U, D.
constexpr std::array<std::string_view, 12> kLinkNames{"",   "LR",   "LRD", "LRU", "RUD", "LUD",
                                                      "UD", "LRUD", "LD",  "RD",  "LU",  "RU"};

// Shows a kind only as many names as ContactVariantCount gives, starting from "normallyOpen".
std::span<const std::string_view> VariantNames(std::int32_t kind)
{
    return std::span<const std::string_view>(kVariantNames)
        .first(std::size_t(ContactVariantCount(kind)));
}

// Returns the kind's whole table; when reading, the coil reader trims it to CoilTypeCount.
std::span<const std::string_view> CoilTypeNames(std::int32_t kind)
{
    switch (kind) {
    case kDQ:
    case kAux:
        return kOutputCoilTypeNames;
    case kScr:
        return kScreenCoilTypeNames;
    case kTmr:
        return kTimerCoilTypeNames;
    case kCnt:
        return kCounterCoilTypeNames;
    default:
        return kPlainCoilTypeNames;
    }
}

// An all-zero cell is the empty cell. Contacts write it as null, and WriteLadderLines leaves out
// such a coil.
bool CellZero(const LadderCell &cell)
{
    return cell.Kind == 0 && cell.Index == 0 && cell.Variant == 0;
}

// Kinds without contacts have a limit of 0 and never match. Indexes start at 1, and the variant
// must be one the kind offers.
bool IsOperandContact(const LadderCell &cell)
{
    const std::int32_t kind = cell.Kind;
    return ContactIndexLimit(kind) > 0 && cell.Index >= 1 &&
           cell.Index <= ContactIndexLimit(kind) && cell.Variant >= 0 &&
           cell.Variant < ContactVariantCount(kind);
}

bool IsOperandCoil(const LadderCell &cell)
{
    const std::int32_t kind = cell.Kind;
    return IsCoilKind(kind) && cell.Index >= 1 && cell.Index <= CoilIndexLimit(kind) &&
           cell.Variant >= 0 && cell.Variant < CoilTypeCount(kind);
}

// Keeps a cell that names no catalogue operand as plain numbers, so writing and reading it back
// loses nothing. `variantName` is "variant" for contacts and "type" for coils.
Json RawCell(const LadderCell &cell, std::string_view variantName)
{
    Json raw = Json::object();
    raw["kind"] = cell.Kind.get();
    raw["index"] = cell.Index.get();
    raw[std::string(variantName)] = cell.Variant.get();
    return raw;
}

// There are five forms: null; "wire" or "inverter"; the operand text alone when variant is 0; an
// object such as {"operand", "variant": "risingEdge"} for variant 2; or the raw object.
Json WriteContact(const LadderCell &cell)
{
    if (CellZero(cell)) {
        return nullptr;
    }
    // A wire or inverter cell whose index or variant is not zero does not take this short form and
    // goes on to the checks below.
    if (cell.Index == 0 && cell.Variant == 0 && (cell.Kind == kWire || cell.Kind == kInverter)) {
        return cell.Kind == kWire ? "wire" : "inverter";
    }
    if (!IsOperandContact(cell)) {
        return RawCell(cell, "variant");
    }
    const std::string text = ContactText(cell.Index, cell.Kind);
    if (cell.Variant == 0) {
        return text;
    }
    return Json{{"operand", text}, {"variant", kVariantNames[std::size_t(cell.Variant.get())]}};
}

// Has no null case; WriteLadderLines calls it only for a coil that is not all zero.
Json WriteCoil(const LadderCell &cell)
{
    if (!IsOperandCoil(cell)) {
        return RawCell(cell, "type");
    }
    const std::string text = CoilText(cell.Index, cell.Kind);
    if (cell.Variant == 0) {
        return text;
    }
    return Json{{"operand", text},
                {"type", CoilTypeNames(cell.Kind)[std::size_t(cell.Variant.get())]}};
}

// Code 0 writes null. The names are passed from code 1 on, so position 0 of the span names code 1
// and the empty name never appears.
Json WriteLink(std::int32_t code)
{
    if (code == 0) {
        return nullptr;
    }
    return WriteInteger(code, 1, 11, std::span<const std::string_view>(kLinkNames).subspan(1));
}

// Operand texts of every contact and coil the catalogue offers, for reading them back.
struct OperandNames
{
    // Maps each operand text to its kind and index. If two kinds give the same text, the one with
    // the higher kind number wins, because it is assigned later.
    std::map<std::string, std::pair<std::int32_t, std::int32_t>, std::less<>> contacts;
    std::map<std::string, std::pair<std::int32_t, std::int32_t>, std::less<>> coils;

    OperandNames()
    {
        for (std::int32_t kind = 0; kind < kKindCount; ++kind) {
            for (std::int32_t i = 1; i <= ContactIndexLimit(kind); ++i) {
                contacts[ContactText(i, kind)] = {kind, i};
            }
            for (std::int32_t i = 1; i <= CoilIndexLimit(kind); ++i) {
                coils[CoilText(i, kind)] = {kind, i};
            }
        }
    }
};

// Holds the context by reference. It gets a fresh operand catalogue for each ReadLadderLines call.
struct LadderReader
{
    const ReadContext &context;
    const OperandNames names;

    // A member that is missing reads as 0, and CheckMembers is given only these three member
    // names.
    void rawCell(const Json &value, const std::string &path, std::string_view variantName,
                 LadderCell &cell) const
    {
        CheckMembers(context, value, path, {"kind", "index", variantName});
        auto part = [&](std::string_view name) {
            const auto it = value.find(std::string(name));
            return it == value.end()
                       ? 0
                       : ReadKey(context, *it, Member(path, name), kInt32Min, kInt32Max);
        };
        cell.Kind = part("kind");
        cell.Index = part("index");
        cell.Variant = part(variantName);
    }

    // The lookup needs an exact match with a catalogue text, and the kind and index come from that
    // table.
    std::pair<std::int32_t, std::int32_t> operand(const Json &value, const std::string &path,
                                                  bool coil) const
    {
        if (!value.is_string()) {
            context.expected(path, "an operand text", "operand metni");
        }
        const auto &text = value.get_ref<const std::string &>();
        const auto &table = coil ? names.coils : names.contacts;
        const auto found = table.find(text);
        if (found == table.end()) {
            context.refuse(
                path,
                context.english
                    ? "\"" + text + "\" is not a " + (coil ? "coil" : "contact") + " operand"
                    : "\"" + text + "\" bir " + (coil ? "bobin" : "kontak") + " operandı değil");
        }
        return found->second;
    }

    // The order of the tests matters. "wire" and "inverter" are caught before the catalogue
    // lookup, and an object with "kind" is taken as the raw form before the operand form. An
    // operand without "variant" gets variant 0.
    void contact(const Json &value, const std::string &path, LadderCell &cell) const
    {
        if (value.is_null()) {
            cell.clear();
        } else if (value.is_string() && (value == "wire" || value == "inverter")) {
            cell.clear();
            cell.Kind = value == "wire" ? kWire : kInverter;
        } else if (value.is_string()) {
            const auto [kind, index] = operand(value, path, false);
            cell.Kind = kind, cell.Index = index, cell.Variant = 0;
        } else if (value.is_object() && value.contains("kind")) {
            rawCell(value, path, "variant", cell);
        } else if (value.is_object()) {
            CheckMembers(context, value, path, {"operand", "variant"});
            if (!value.contains("operand")) {
                context.missing(Member(path, "operand"));
            }
            const auto [kind, index] = operand(value["operand"], Member(path, "operand"), false);
            cell.Kind = kind, cell.Index = index, cell.Variant = 0;
            if (value.contains("variant")) {
                const auto variants = VariantNames(kind);
                cell.Variant = ReadKeyOrName(value["variant"], Member(path, "variant"), variants);
            }
        } else {
            context.expected(path, "null, an operand text or an object",
                             "null, operand metni veya nesne");
        }
    }

    // Like contact but with no wire or inverter. The type names are trimmed to at least one, so a
    // kind whose CoilTypeCount is 0 still accepts "level" or 0.
    void coil(const Json &value, const std::string &path, LadderCell &cell) const
    {
        if (value.is_null()) {
            cell.clear();
        } else if (value.is_string()) {
            const auto [kind, index] = operand(value, path, true);
            cell.Kind = kind, cell.Index = index, cell.Variant = 0;
        } else if (value.is_object() && value.contains("kind")) {
            rawCell(value, path, "type", cell);
        } else if (value.is_object()) {
            CheckMembers(context, value, path, {"operand", "type"});
            if (!value.contains("operand")) {
                context.missing(Member(path, "operand"));
            }
            const auto [kind, index] = operand(value["operand"], Member(path, "operand"), true);
            cell.Kind = kind, cell.Index = index, cell.Variant = 0;
            if (value.contains("type")) {
                const auto types =
                    CoilTypeNames(kind).first(std::size_t(std::max(1, CoilTypeCount(kind))));
                cell.Variant = ReadKeyOrName(value["type"], Member(path, "type"), types);
            }
        } else {
            context.expected(path, "null, an operand text or an object",
                             "null, operand metni veya nesne");
        }
    }

    // A variant or coil type: one of the kind's names or its number; no escape, since a
    // value the kind does not offer belongs in the raw cell form.
    std::int32_t ReadKeyOrName(const Json &value, const std::string &path,
                               std::span<const std::string_view> allowed) const
    {
        // Objects are refused here; otherwise the value must be a name or a number from 0 to one
        // less than the count of allowed names.
        if (value.is_object()) {
            context.expected(path, "a name", "ad");
        }
        return ReadInteger(context, value, path, 0, std::int32_t(allowed.size()) - 1, allowed);
    }

    // Accepts null as 0, a text naming sides, or a number from 0 to 11.
    std::int32_t link(const Json &value, const std::string &path) const
    {
        if (value.is_null()) {
            return 0;
        }
        if (value.is_string()) {
            return linkByName(value.get<std::string>(), path);
        }
        return ReadInteger(context, value, path, 0, 11);
    }

    // "DRL" counts one each of L, R and D, so sides is "LRD", which is code 2. "LL" clears sides,
    // which no longer matches the length, so it is refused. "LRX" yields "LR", whose length is not
    // 3, so it is refused too. An empty text matches code 0.
    std::int32_t linkByName(const std::string &text, const std::string &path) const
    {
        // The sides may come in any order; each at most once.
        std::string sides;
        for (char side : std::string_view("LRUD")) {
            const auto count = std::count(text.begin(), text.end(), side);
            if (count > 1) {
                sides.clear();
                break;
            }
            if (count == 1) {
                sides += side;
            }
        }
        if (sides.size() == text.size()) {
            for (std::size_t code = 0; code < kLinkNames.size(); ++code) {
                if (kLinkNames[code] == sides) {
                    return std::int32_t(code);
                }
            }
        }
        context.refuse(path, context.english ? "\"" + text +
                                                   "\" is not a link (a code 0..11 or the sides "
                                                   "it joins: LR, LRD, LRU, RUD, LUD, UD, LRUD, "
                                                   "LD, RD, LU, RU)"
                                             : "\"" + text +
                                                   "\" bir bağlantı değil (0..11 kodu veya "
                                                   "birleştirdiği kenarlar: LR, LRD, LRU, RUD, "
                                                   "LUD, UD, LRUD, LD, RD, LU, RU)");
    }

    // Column numbers passed to `each` start at 1. A shorter array leaves the remaining columns of
    // the line as they were.
    template <typename Fn> void row(const Json &entry, const std::string &path, Fn &&each) const
    {
        if (!entry.is_array()) {
            context.expected(path, "an array", "dizi");
        }
        if (entry.size() > kContactColumns) {
            context.refuse(path, std::string(context.say("has more than 5 entries",
                                                         "5'ten fazla eleman içeriyor")));
        }
        for (std::size_t c = 0; c < entry.size(); ++c) {
            each(int(c) + 1, entry[c], Element(path, c));
        }
    }

    // The line number comes from "line", not from the entry's position, and must lie in
    // 1..lastLine. `seen` refuses a second entry with the same number. Members that are absent
    // leave that part of the model line untouched.
    void line(const Json &entry, const std::string &path, ProjectModel &model,
              std::array<bool, kLadderLines> &seen, int lastLine) const
    {
        if (!entry.is_object()) {
            context.expected(path, "an object", "nesne");
        }
        CheckMembers(context, entry, path, {"line", "contacts", "links", "coil", "comment"});
        if (!entry.contains("line")) {
            context.missing(Member(path, "line"));
        }
        const int n = ReadKey(context, entry["line"], Member(path, "line"), 1, lastLine);
        if (seen[std::size_t(n - 1)]) {
            context.refuse(Member(path, "line"),
                           context.english ? "line " + std::to_string(n) + " appears twice"
                                           : std::to_string(n) + ". satır iki kez var");
        }
        seen[std::size_t(n - 1)] = true;
        if (const auto it = entry.find("contacts"); it != entry.end()) {
            row(*it, Member(path, "contacts"), [&](int c, const Json &v, const std::string &p) {
                contact(v, p, model.contact(c, n));
            });
        }
        if (const auto it = entry.find("links"); it != entry.end()) {
            row(*it, Member(path, "links"), [&](int c, const Json &v, const std::string &p) {
                model.link(c, n) = link(v, p);
            });
        }
        if (const auto it = entry.find("coil"); it != entry.end()) {
            coil(*it, Member(path, "coil"), model.coil(n));
        }
        if (const auto it = entry.find("comment"); it != entry.end()) {
            model.lineComment(n).assign(
                ReadText(context, *it, Member(path, "comment"), LineCommentText::Capacity));
        }
    }
};

} // namespace

// A line counts as used if any contact, link, coil or comment on it is not empty.
bool IsLineUsed(const ProjectModel &model, int line)
{
    for (int c = 1; c <= kContactColumns; ++c) {
        if (!CellZero(model.contact(c, line)) || model.link(c, line) != 0) {
            return true;
        }
    }
    return !CellZero(model.coil(line)) || !model.lineComment(line).empty();
}

Json WriteLadder(const ProjectModel &model)
{
    return WriteLadderLines(model, 1, kLadderLines);
}

Json WriteLadderLines(const ProjectModel &model, int first, int last)
{
    Json ladder = Json::array();
    for (int n = std::max(first, 1); n <= std::min(last, kLadderLines); ++n) {
        if (!IsLineUsed(model, n)) {
            continue;
        }
        Json line = Json::object();
        line["line"] = n - first + 1;
        // Contacts and links are written for all columns together, and only when some column holds
        // something. A line with only a coil or a comment has neither member.
        bool anyCell = false;
        for (int c = 1; c <= kContactColumns; ++c) {
            anyCell = anyCell || !CellZero(model.contact(c, n)) || model.link(c, n) != 0;
        }
        if (anyCell) {
            Json contacts = Json::array();
            Json links = Json::array();
            for (int c = 1; c <= kContactColumns; ++c) {
                contacts.push_back(WriteContact(model.contact(c, n)));
                links.push_back(WriteLink(model.link(c, n)));
            }
            line["contacts"] = std::move(contacts);
            line["links"] = std::move(links);
        }
        if (!CellZero(model.coil(n))) {
            line["coil"] = WriteCoil(model.coil(n));
        }
        if (!model.lineComment(n).empty()) {
            // The comment is kept in Windows-1254 in the model and turned into UTF-8 for JSON.
            line["comment"] = Cp1254ToUtf8(model.lineComment(n).view());
        }
        ladder.push_back(std::move(line));
    }
    return ladder;
}

void ReadLadder(const ReadContext &context, const Json &ladder, ProjectModel &model)
{
    ReadLadderLines(context, ladder, "ladder", kLadderLines, model);
}

// Lines missing from the array leave the model's lines as they were. `lastLine` is clamped to
// 1..kLadderLines before it bounds each entry's "line".
void ReadLadderLines(const ReadContext &context, const Json &ladder, const std::string &path,
                     int lastLine, ProjectModel &model)
{
    if (!ladder.is_array()) {
        context.expected(path, "an array", "dizi");
    }
    const LadderReader reader{context, OperandNames()};
    std::array<bool, kLadderLines> seen{};
    lastLine = std::clamp(lastLine, 1, kLadderLines);
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        reader.line(ladder[i], Element(path, i), model, seen, lastLine);
    }
}

} // namespace ziru::json
