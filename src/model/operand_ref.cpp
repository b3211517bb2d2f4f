// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/operand_ref.h"

#include "model/operands.h"

#include <cctype>

namespace ziru {

namespace {

// Parses and prints ladder operand names, and answers which operands a ladder cell names.
// ParseOperand tries the system flag names whole, then each machine's fixed coil words, then the
// prefix table, where it reads a 1- to 3-digit index after the prefix and checks it against the
// kind's range. OperandName prints a parsed reference through the same naming functions, so a
// printed name parses back to the same reference. AllOperands builds its list on the first call
// and returns that same vector every time.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

// Equal length plus a case-blind prefix test gives a whole-string case-blind match, so
// "powerONrst" equals "PowerONRst".
bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

std::optional<int> ParseIndex(std::string_view digits)
{
    // Three digits at most keeps the value at or below 999, so the sum cannot overflow. An empty
    // tail, as in a bare "DIn", names nothing.
    if (digits.empty() || digits.size() > 3) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

struct PrefixEntry
{
    std::string_view prefix;
    std::int32_t kind;
    bool coil;
};

// Longest prefixes first, so that "DInFlt" is not read as "DIn".
constexpr PrefixEntry kPrefixes[] = {
    {"TmrTick", kTmrTick, true}, {"DInFlt", kDInFlt, false}, {"KeyFlt", kKeyFlt, false},
    {"CntCmp", kCntCmp, false},  {"FstCnt", kFstCnt, false}, {"CfgFlg", kCfgFlg, false},
    {"AnCmp", kAnCmp, false},    {"RTCWA", kRTCWA, false},   {"RTCYA", kRTCYA, false},
    {"SmAQ", kSmA, false},       {"SmBQ", kSmB, false},      {"SmAIn", kSmA, true},
    {"SmBIn", kSmB, true},       {"Pswd", kPswd, false},     {"DIn", kDIn, false},
    {"Aux", kAux, false},        {"Tmr", kTmr, false},       {"Cnt", kCnt, false},
    {"Key", kKey, false},        {"Scr", kScr, true},        {"DQ", kDQ, false},
};

} // namespace

std::optional<OperandRef> ParseOperand(std::string_view text)
{
    // System flag names have no numbered prefix, so each is compared whole. Indexes 1..7 are the
    // ones for which SystemFlagName returns a name.
    for (std::int32_t index = 1; index <= 7; ++index) {
        if (EqualsNoCase(text, SystemFlagName(index))) {
            return OperandRef{kSysFlag, index, false};
        }
    }
    // Words such as SmARst start with no prefix in the table, so they are matched here against
    // each machine's coil texts.
    for (std::int32_t kind : {kSmA, kSmB}) {
        for (std::int32_t index = kSmRst; index <= kSmEn; ++index) {
            if (EqualsNoCase(text, CoilText(index, kind))) {
                return OperandRef{kind, index, true};
            }
        }
    }
    // The first prefix that matches decides the result. A bad index returns nothing and no shorter
    // prefix is tried, which is why the table must list each longer prefix before its own
    // beginning.
    for (const PrefixEntry &entry : kPrefixes) {
        if (!StartsWithNoCase(text, entry.prefix)) {
            continue;
        }
        const std::optional<int> index = ParseIndex(text.substr(entry.prefix.size()));
        if (!index) {
            return std::nullopt;
        }
        if (entry.kind == kSmA || entry.kind == kSmB) {
            // SmAIn/SmBIn numbers 1..16 are moved into the machine's coil index space, so "SmAIn3"
            // becomes index kSmIn1 + 2.
            if (entry.coil) {
                return *index >= 1 && *index <= 16
                           ? std::optional(OperandRef{entry.kind, *index + kSmIn1 - 1, true})
                           : std::nullopt;
            }
        }
        // Coil-only names (Scr, TmrTick) are checked against the coil range and every other name
        // against the contact range.
        const int limit = entry.coil ? CoilIndexLimit(entry.kind) : ContactIndexLimit(entry.kind);
        if (*index < 1 || *index > limit) {
            return std::nullopt;
        }
        return OperandRef{entry.kind, *index, entry.coil};
    }
    return std::nullopt;
}

std::string OperandName(const OperandRef &operand)
{
    return operand.coil ? CoilText(operand.index, operand.kind)
                        : ContactText(operand.index, operand.kind);
}

bool ContactNames(const OperandRef &operand, std::int32_t kind, std::int32_t index)
{
    // Only a contact-named operand can match a contact cell, so coil-only names never do.
    return !operand.coil && kind == operand.kind && index == operand.index;
}

bool CoilNames(const OperandRef &operand, std::int32_t kind, std::int32_t index)
{
    // A state machine's contact names are its outputs, never one of its coils.
    const bool machine = operand.kind == kSmA || operand.kind == kSmB;
    // For example, DQ2 parsed as a contact name matches coil cell (kDQ, 2). SmAQ2 does not match
    // coil cell (kSmA, 2), because that cell is one of the machine's inputs.
    return (operand.coil || !machine) && kind == operand.kind && index == operand.index;
}

const std::vector<OperandRef> &AllOperands()
{
    // The language guarantees this static is initialised only once, even when several threads call
    // at the same time.
    static const std::vector<OperandRef> all = [] {
        std::vector<OperandRef> list;
        for (std::int32_t kind = 0; kind < kKindCount; ++kind) {
            for (std::int32_t index = 1; index <= ContactIndexLimit(kind); ++index) {
                list.push_back({kind, index, false});
            }
            // DQ, Aux, Tmr and Cnt coils share their contacts' names, which are already listed.
            // Only kinds whose coils have names of their own add coil entries. Kinds with a
            // contact range of 0 add no contacts.
            const bool coilNames =
                kind == kScr || kind == kTmrTick || kind == kSmA || kind == kSmB;
            for (std::int32_t index = 1; coilNames && index <= CoilIndexLimit(kind); ++index) {
                list.push_back({kind, index, true});
            }
        }
        return list;
    }();
    return all;
}

} // namespace ziru
