// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/syntax_rules.h"

#include "check/ladder_usage.h"
#include "messages/composed_messages.h"
#include "messages/message_table.h"
#include "model/operand_counts.h"
#include "model/operands.h"

// Coil usage rules: how often, and in which combinations of coil types, one operand may
// be driven. The relay keeps one state per operand and coil type, so a second driver of
// the same type, or a level coil fighting a latch, would make the last line win silently.
namespace ziru {

namespace {

struct TypeCounts
{
    int n[kMaxCoilTypes] = {};
    bool has(int type) const { return n[type] > 0; }
    bool anyTwice() const
    {
        for (int c : n) {
            if (c > 1) {
                return true;
            }
        }
        return false;
    }
    bool anyOtherThan(int type) const
    {
        for (int t = 0; t < kMaxCoilTypes; ++t) {
            if (t != type && n[t] > 0) {
                return true;
            }
        }
        return false;
    }
};

TypeCounts CountsOf(const LadderUsage &usage, std::int32_t kind, int index)
{
    TypeCounts counts;
    for (int t = 0; t < kMaxCoilTypes; ++t) {
        counts.n[t] = usage.coilCount(kind, index, t);
    }
    return counts;
}

SyntaxResult UsageError(std::string text)
{
    SyntaxResult r;
    r.ok = false;
    r.text = std::move(text);
    r.icon = kIconError;
    return r;
}

SyntaxResult OperandUsedTwice(std::int32_t kind, int index, bool english)
{
    return UsageError(
        UsedMoreThanOnceText(CoilText(index, kind), MessageId::kCoilUsedMoreThanOnce, english));
}

// DQ and Aux: one level coil alone, one toggle alone, or one SET (latch or pulse) and/or
// one RESET (latch or pulse).
bool OutputCoilsConflict(const TypeCounts &c)
{
    return c.anyTwice() || (c.has(kCoilLevel) && c.anyOtherThan(kCoilLevel)) ||
           (c.has(kCoilToggle) && c.anyOtherThan(kCoilToggle)) ||
           (c.has(kCoilSetLatch) && c.has(kCoilSetPulse)) ||
           (c.has(kCoilResetLatch) && c.has(kCoilResetPulse));
}

// Scr: as DQ, except that the timed screen (type 1) may be ended by one RESET coil.
bool ScreenCoilsConflict(const TypeCounts &c)
{
    return c.anyTwice() || (c.has(kCoilLevel) && c.anyOtherThan(kCoilLevel)) ||
           (c.has(kCoilToggle) && (c.has(kCoilSetLatch) || c.has(kCoilSetPulse))) ||
           (c.has(kCoilSetLatch) && c.has(kCoilSetPulse)) ||
           (c.has(kCoilResetLatch) && c.has(kCoilResetPulse));
}

std::optional<SyntaxResult> CheckOutputs(const LadderUsage &usage, std::int32_t kind, int count,
                                         bool english)
{
    for (int i = 1; i <= count; ++i) {
        const TypeCounts c = CountsOf(usage, kind, i);
        const bool conflict = kind == kScr ? ScreenCoilsConflict(c) : OutputCoilsConflict(c);
        if (conflict) {
            return OperandUsedTwice(kind, i, english);
        }
    }
    return std::nullopt;
}

// Timers and counters: each of the three inputs may be driven once.
std::optional<SyntaxResult> CheckBlockInputs(const LadderUsage &usage, std::int32_t kind,
                                             int count, MessageId message, bool english)
{
    for (int i = 1; i <= count; ++i) {
        for (int type = 0; type < 3; ++type) {
            if (usage.coilCount(kind, i, type) > 1) {
                const std::string input = CoilText(i, kind) + ", " +
                                          std::string(CoilTypeCaption(kind, type).in(english));
                return UsageError(UsedMoreThanOnceText(input, message, english));
            }
        }
    }
    return std::nullopt;
}

// State machine inputs and timer ticks carry only type 0; each may be driven once.
std::optional<SyntaxResult> CheckSingleCoils(const LadderUsage &usage, std::int32_t kind,
                                             int count, bool english)
{
    for (int i = 1; i <= count; ++i) {
        if (usage.coilCount(kind, i, 0) > 1) {
            return OperandUsedTwice(kind, i, english);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<SyntaxResult> CheckCoilUsageRules(const LadderUsage &usage, bool english)
{
    if (auto e = CheckOutputs(usage, kDQ, kDiscreteOutputCount, english)) {
        return e;
    }
    if (auto e = CheckOutputs(usage, kAux, kAuxiliaryCount, english)) {
        return e;
    }
    if (auto e = CheckBlockInputs(usage, kTmr, kTimerCount, MessageId::kTimerInputMoreThanOnce,
                                  english)) {
        return e;
    }
    if (auto e = CheckBlockInputs(usage, kCnt, kCounterCount, MessageId::kCounterInputMoreThanOnce,
                                  english)) {
        return e;
    }
    if (auto e = CheckOutputs(usage, kScr, kRuntimeScreenCount, english)) {
        return e;
    }
    if (auto e = CheckSingleCoils(usage, kSmA, kStateMachineCoilCount, english)) {
        return e;
    }
    if (auto e = CheckSingleCoils(usage, kSmB, kStateMachineCoilCount, english)) {
        return e;
    }
    return CheckSingleCoils(usage, kTmrTick, kTimerTickCount, english);
}

} // namespace ziru
