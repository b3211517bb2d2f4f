// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/operand_state.h"

#include "model/operands.h"

#include <algorithm>
#include <cctype>

namespace ziru {

namespace {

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

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

std::optional<int> ParseIndex(std::string_view digits)
{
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
    for (std::int32_t index = 1; index <= 7; ++index) {
        if (EqualsNoCase(text, SystemFlagName(index))) {
            return OperandRef{kSysFlag, index, false};
        }
    }
    for (std::int32_t kind : {kSmA, kSmB}) {
        for (std::int32_t index = kSmRst; index <= kSmEn; ++index) {
            if (EqualsNoCase(text, CoilText(index, kind))) {
                return OperandRef{kind, index, true};
            }
        }
    }
    for (const PrefixEntry &entry : kPrefixes) {
        if (!StartsWithNoCase(text, entry.prefix)) {
            continue;
        }
        const std::optional<int> index = ParseIndex(text.substr(entry.prefix.size()));
        if (!index) {
            return std::nullopt;
        }
        if (entry.kind == kSmA || entry.kind == kSmB) {
            if (entry.coil) {
                return *index >= 1 && *index <= 16
                           ? std::optional(OperandRef{entry.kind, *index + kSmIn1 - 1, true})
                           : std::nullopt;
            }
        }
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

bool OperandState(const Simulator &sim, const OperandRef &operand)
{
    if (!operand.coil) {
        return sim.OperandLevel(operand.kind, operand.index);
    }
    const SimulationState &s = sim.state();
    const int i = operand.index;
    switch (operand.kind) {
    case kScr:
        return i >= 1 && i < kScreenCount && s.screens[i].display;
    case kTmrTick:
        return i >= 1 && i <= kTimerTicks && s.timerTicks[i - 1].value;
    case kSmA:
    case kSmB:
        return i >= 1 && i <= kStateMachineInputs &&
               s.machines[operand.kind - kSmA].inputs[i - 1].value;
    default:
        return false;
    }
}

std::vector<OperandRef> ProgramOperands(const UsedOperands &used)
{
    std::vector<OperandRef> operands;
    for (std::int32_t kind = 0; kind < kKindCount; ++kind) {
        const bool coilOnly = kind == kScr || kind == kTmrTick;
        const bool machine = kind == kSmA || kind == kSmB;
        for (std::int32_t index = 1; index <= kMaxOperandIndex; ++index) {
            const bool asContact = used.contact[kind][index];
            const bool asCoil = used.coil[kind][index];
            if (asContact || (asCoil && !machine && !coilOnly)) {
                operands.push_back({kind, index, false});
            } else if (asCoil && coilOnly) {
                operands.push_back({kind, index, true});
            }
            if (asCoil && machine) {
                operands.push_back({kind, index, true});
            }
        }
    }
    return operands;
}

} // namespace ziru
