// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/warnings_check.h"

#include "check/ladder_usage.h"
#include "check/warning_texts.h"
#include "model/ladder_declarations.h"
#include "model/operand_counts.h"
#include "model/operands.h"
#include "model/timer_function.h"
#include "params/analog_comparator_rules.h"

#include <array>
#include <utility>

// The rules run in a fixed order and each adds its warnings in increasing operand or
// state number, so the list reads the same way every time.
namespace ziru {

namespace {

// Time-unit codes compared with TimerRecord::TimeUnit and StateRecord::Unit; CheckTimerTicks pairs
// unit 7 with coil TmrTick1 and unit 8 with coil TmrTick2.
constexpr int kUnitTmrTick1 = 7;
constexpr int kUnitTmrTick2 = 8;
// Values that hand the backlight to Aux48: 3 in ScreenPage::Backlight and 2 in
// Display.IOScreenBacklight, because the two settings use different codes.
constexpr int kScreenBacklightAux48 = 3;
constexpr int kIOScreenBacklightAux48 = 2;
// The last auxiliary is the only one that can escape warning 5 by driving a backlight.
constexpr int kBacklightAux = kAuxiliaryCount;
// Inputs from this number up to the last one, and outputs from kFirstExtensionDQ up to the last
// one, are the extension-module operands that UsesExtensionModule looks for.
constexpr int kFirstExtensionDIn = 15;
constexpr int kLastDIn = kDiscreteInputCount;
constexpr int kFirstExtensionDQ = 11;
// State condition operands: 0 none, 1 the machine's timer, 2..17 inputs In1..In16.
constexpr int kConditionInput1 = 2;
constexpr int kConditionLast = 17;

// Keeps warnings in the order the rules add them. take() moves the vector out and is called once,
// after every rule has run.
class WarningList
{
public:
    void add(int text, int value = 0, char letter = 0)
    {
        warnings_.push_back({text, value, letter});
    }
    std::vector<Warning> take() { return std::move(warnings_); }

private:
    std::vector<Warning> warnings_;
};

// Bundles what every rule needs: the model, the usage built once from it, and the list to add to.
// It holds only references, so it lives no longer than the locals of CheckWarnings.
struct Context
{
    const ProjectModel &model;
    const LadderUsage &usage;
    WarningList &out;
};

// A set may come from the latched or the pulsed set coil, and either counts. HasReset works the
// same way for resets.
bool HasSet(const LadderUsage &u, std::int32_t kind, int i)
{
    return u.hasCoilType(kind, i, kCoilSetLatch) || u.hasCoilType(kind, i, kCoilSetPulse);
}

bool HasReset(const LadderUsage &u, std::int32_t kind, int i)
{
    return u.hasCoilType(kind, i, kCoilResetLatch) || u.hasCoilType(kind, i, kCoilResetPulse);
}

bool SysFlagUsed(const LadderUsage &u, std::int32_t flag)
{
    return u.contactUsed(kSysFlag, flag);
}

// Checks each output in turn, so its warnings stay grouped by output number: 1 if it is read but
// never driven, 2 if it is set with no reset, 3 if it is reset with no set. Warnings 2 and 3
// exclude each other.
void CheckDiscreteOutputs(const Context &c)
{
    for (int i = 1; i <= kDiscreteOutputCount; ++i) {
        if (c.usage.contactUsed(kDQ, i) && !c.usage.coilUsed(kDQ, i)) {
            c.out.add(1, i);
        }
        if (HasSet(c.usage, kDQ, i) && !HasReset(c.usage, kDQ, i)) {
            c.out.add(2, i);
        }
        if (HasReset(c.usage, kDQ, i) && !HasSet(c.usage, kDQ, i)) {
            c.out.add(3, i);
        }
    }
}

// Aux48 may drive the backlight of run-time screens or of the I/O states screen; then
// it is read by the display, not by a contact.
bool Aux48DrivesBacklight(const ProjectModel &m)
{
    // The I/O-screen setting is tried first. Otherwise a single page of any screen with the Aux48
    // code is enough.
    if (m.Display.IOScreenBacklight == kIOScreenBacklightAux48) {
        return true;
    }
    for (const ScreenRecord &screen : m.Screens) {
        for (const ScreenPage &page : screen.Pages) {
            if (page.Backlight == kScreenBacklightAux48) {
                return true;
            }
        }
    }
    return false;
}

void CheckAuxiliaries(const Context &c)
{
    // Computed once before the loop, because it depends only on the model.
    const bool backlightAux = Aux48DrivesBacklight(c.model);
    for (int i = 1; i <= kAuxiliaryCount; ++i) {
        const bool contact = c.usage.contactUsed(kAux, i);
        const bool coil = c.usage.coilUsed(kAux, i);
        if (contact && !coil) {
            c.out.add(4, i);
        }
        // A coil on the backlight auxiliary with no contact is expected when the display reads it,
        // so warning 5 is dropped only for that auxiliary and only in that case.
        if (coil && !contact && !(i == kBacklightAux && backlightAux)) {
            c.out.add(5, i);
        }
        if (HasSet(c.usage, kAux, i) && !HasReset(c.usage, kAux, i)) {
            c.out.add(6, i);
        }
        if (HasReset(c.usage, kAux, i) && !HasSet(c.usage, kAux, i)) {
            c.out.add(7, i);
        }
    }
}

// A function without a coil warns about any start (14) or reset (15). A function that ends on
// reset warns about a gate alone (11), a reset without a start (12) or a start without a reset
// (13). Any other function warns about a reset or gate without a start (10). Example: an
// end-on-reset timer with only a reset coil gets 12 alone, because 11 also needs no reset.
void CheckTimerInputs(const Context &c, int i, TimerFunction function)
{
    const bool start = c.usage.hasCoilType(kTmr, i, kTmrStart);
    const bool reset = c.usage.hasCoilType(kTmr, i, kTmrReset);
    const bool gate = c.usage.hasCoilType(kTmr, i, kTmrGate);
    // Only the first character of the letter is passed on. Texts 10 to 13 get it; 14 and 15 are
    // added without a letter.
    const char letter = LetterOf(function)[0];
    const TimerFunctionTraits &traits = TraitsOf(function);
    if (!traits.takesCoil) { // runs from power-on; its inputs do nothing
        if (start) {
            c.out.add(14, i);
        }
        if (reset) {
            c.out.add(15, i);
        }
    } else if (traits.endsOnReset) {
        if (!start && !reset && gate) {
            c.out.add(11, i, letter);
        }
        if (!start && reset) {
            c.out.add(12, i, letter);
        }
        if (start && !reset) {
            c.out.add(13, i, letter);
        }
    } else if (!start && (reset || gate)) {
        c.out.add(10, i, letter);
    }
}

void CheckTimers(const Context &c)
{
    for (int i = 1; i <= kTimerCount; ++i) {
        // Timer records are 0-based while operands are 1-based. A code that TimerFunctionOf does
        // not recognise gives no value: that timer still gets warnings 8 and 9 but skips the input
        // checks.
        const std::optional<TimerFunction> function =
            TimerFunctionOf(c.model.Timers[i - 1].TimerFunction);
        const bool contact = c.usage.contactUsed(kTmr, i);
        const bool coil = c.usage.coilUsed(kTmr, i);
        // A timer whose coils do nothing (function E runs from power-on) is read only by
        // rights (asking for a coil would only lead to warning 14), and a coil without a
        // contact is reported by 14 or 15 instead.
        const bool readOnly = function && !TraitsOf(*function).takesCoil;
        if (contact && !coil && !readOnly) {
            c.out.add(8, i);
        }
        if (coil && !contact && !readOnly) {
            c.out.add(9, i);
        }
        if (function) {
            CheckTimerInputs(c, i, *function);
        }
    }
}

// Warning 18 is a direction coil with neither a count nor a reset, 19 is a reset without a count,
// and 20 is a count without a reset. Example: a counter with only direction and reset coils gets
// 19, not 18.
void CheckCounters(const Context &c)
{
    for (int i = 1; i <= kCounterCount; ++i) {
        const bool count = c.usage.hasCoilType(kCnt, i, kCntCount);
        const bool reset = c.usage.hasCoilType(kCnt, i, kCntReset);
        const bool direction = c.usage.hasCoilType(kCnt, i, kCntDirection);
        const bool contact = c.usage.contactUsed(kCnt, i);
        const bool coil = c.usage.coilUsed(kCnt, i);
        if (contact && !coil) {
            c.out.add(16, i);
        }
        if (coil && !contact) {
            c.out.add(17, i);
        }
        if (direction && !count && !reset) {
            c.out.add(18, i);
        }
        if (!count && reset) {
            c.out.add(19, i);
        }
        if (count && !reset) {
            c.out.add(20, i);
        }
    }
}

// A timed (toggle) coil exempts a screen from warning 22 but not from 21.
void CheckScreens(const Context &c)
{
    for (int i = 1; i <= kRuntimeScreenCount; ++i) {
        const bool set = HasSet(c.usage, kScr, i);
        const bool reset = HasReset(c.usage, kScr, i);
        const bool timed = c.usage.hasCoilType(kScr, i, kCoilToggle);
        if (set && !reset) {
            c.out.add(21, i);
        }
        if (reset && !set && !timed) {
            c.out.add(22, i);
        }
    }
}

// 0 means no condition. Values above 17 are not conditions either, so every state rule ignores
// them.
bool HasCondition(std::int32_t operand)
{
    return operand >= 1 && operand <= kConditionLast;
}

bool StateHasCondition(const StateRecord &s)
{
    return HasCondition(s.C1Operand) || HasCondition(s.C2Operand);
}

// Warning texts of one machine, A first then B.
struct MachineTexts
{
    int selfC1, selfC2, noNext, inputC1, inputC2, firstState, noEnable;
};
// Row 0 is machine A and row 1 is machine B, so both machines share one code path and differ only
// in the text numbers.
constexpr MachineTexts kMachineTexts[2] = {{23, 24, 27, 29, 30, 33, 35},
                                           {25, 26, 28, 31, 32, 34, 36}};

// A machine counts as used when any of its coils is in the ladder, or a contact on one of its
// first kStateMachineOutputCount operands.
bool MachineUsed(const LadderUsage &u, std::int32_t kind)
{
    for (int i = 1; i <= kStateMachineCoilCount; ++i) {
        if (u.coilUsed(kind, i) || (i <= kStateMachineOutputCount && u.contactUsed(kind, i))) {
            return true;
        }
    }
    return false;
}

// Whether a condition names an input In k whose coil SmxIn k is not in the ladder.
bool ConditionInputUnused(const LadderUsage &u, std::int32_t kind, std::int32_t operand)
{
    if (operand < kConditionInput1 || operand > kConditionLast) {
        return false;
    }
    // Example: operand 2 (In1) gives input 1 and coil kSmIn1, and operand 17 (In16) gives coil
    // kSmIn1 + 15. Operands 0 and 1 returned false above.
    const int input = operand - kConditionInput1 + 1;
    return !u.coilUsed(kind, kSmIn1 + input - 1);
}

void CheckStateMachine(const Context &c, int machine)
{
    const std::int32_t kind = machine == 0 ? kSmA : kSmB;
    const MachineTexts &t = kMachineTexts[machine];
    // Returns before the state table is read: a machine that is not in the ladder raises none of
    // its warnings, not even noEnable.
    if (!MachineUsed(c.usage, kind)) {
        return;
    }
    // Points to kStateCount records, where index n - 1 holds state n.
    const StateRecord *states = c.model.StateMachines.states(machine);
    if (!c.usage.coilUsed(kind, kSmEn)) {
        c.out.add(t.noEnable);
    }
    // The first state needs at least one condition, or the machine can never leave it.
    if (!StateHasCondition(states[0])) {
        c.out.add(t.firstState);
    }
    for (int n = 1; n <= kStateCount; ++n) {
        const StateRecord &s = states[n - 1];
        // A condition leading back to its own state gets one warning per condition, with the state
        // number as its value. A Next equal to n counts only when the operand is a real condition.
        if (HasCondition(s.C1Operand) && s.C1Next == n) {
            c.out.add(t.selfC1, n);
        }
        if (HasCondition(s.C2Operand) && s.C2Next == n) {
            c.out.add(t.selfC2, n);
        }
    }
    // Index 0 is unused, so state n maps to target[n]. The array starts all false, and Next values
    // outside 1..kStateCount are skipped.
    std::array<bool, kStateCount + 1> target{};
    for (int n = 1; n <= kStateCount; ++n) {
        const StateRecord &s = states[n - 1];
        for (const auto &[operand, next] : {std::pair{s.C1Operand.get(), s.C1Next.get()},
                                            std::pair{s.C2Operand.get(), s.C2Next.get()}}) {
            if (HasCondition(operand) && next >= 1 && next <= kStateCount) {
                target[std::size_t(next)] = true;
            }
        }
    }
    for (int n = 1; n <= kStateCount; ++n) {
        // A state that some condition leads to but that has no condition of its own cannot be
        // left. State 1 can raise this as well as firstState when it is also a target.
        if (target[std::size_t(n)] && !StateHasCondition(states[n - 1])) {
            c.out.add(t.noNext, n);
        }
    }
    for (int n = 1; n <= kStateCount; ++n) {
        const StateRecord &s = states[n - 1];
        // Only input conditions (operands 2..17) can trigger this; the machine's timer and "none"
        // never do.
        if (ConditionInputUnused(c.usage, kind, s.C1Operand)) {
            c.out.add(t.inputC1, n);
        }
        if (ConditionInputUnused(c.usage, kind, s.C2Operand)) {
            c.out.add(t.inputC2, n);
        }
    }
}

// Scans every timer, then every state of both machines, and stops at the first match.
bool UnitUsedInTables(const ProjectModel &m, std::int32_t unit)
{
    for (const TimerRecord &timer : m.Timers) {
        if (timer.TimeUnit == unit) {
            return true;
        }
    }
    for (int machine = 0; machine < 2; ++machine) {
        const StateRecord *states = m.StateMachines.states(machine);
        for (int n = 0; n < kStateCount; ++n) {
            if (states[n].Unit == unit) {
                return true;
            }
        }
    }
    return false;
}

void CheckTimerTicks(const Context &c)
{
    for (int tick = 1; tick <= 2; ++tick) {
        const std::int32_t unit = tick == 1 ? kUnitTmrTick1 : kUnitTmrTick2;
        // The warning's value is the tick number, 1 or 2, not the unit code.
        if (UnitUsedInTables(c.model, unit) && !c.usage.coilUsed(kTmrTick, tick)) {
            c.out.add(37, tick);
        }
    }
}

// True when parameter A or parameter B has this type and number.
bool ComparatorReads(const AnalogComparatorRecord &r, std::int32_t type, std::int32_t no)
{
    return (r.ParamAType == type && r.ParamANo == no) ||
           (r.ParamBType == type && r.ParamBNo == no);
}

void CheckAnalogComparators(const Context &c)
{
    for (int n = 1; n <= kAnalogComparatorCount; ++n) {
        // A comparator whose contact is not in the ladder is skipped, whatever it reads.
        if (!c.usage.contactUsed(kAnCmp, n)) {
            continue;
        }
        const AnalogComparatorRecord &r = c.model.AnalogComparators[n - 1];
        // Reading PTC 1 needs the kErrPTC1 flag contact and reading PTC 2 needs the kErrPTC2 one.
        // A comparator that reads both can raise 38 and 39 together.
        if (ComparatorReads(r, kParamPTC, 1) && !SysFlagUsed(c.usage, kErrPTC1)) {
            c.out.add(38, n);
        }
        if (ComparatorReads(r, kParamPTC, 2) && !SysFlagUsed(c.usage, kErrPTC2)) {
            c.out.add(39, n);
        }
    }
}

void CheckClock(const Context &c)
{
    bool alarms = false;
    // Covers alarms 1..8 of both the weekly and the yearly kind; a single contact among them is
    // enough.
    for (int i = 1; i <= 8; ++i) {
        alarms = alarms || c.usage.contactUsed(kRTCWA, i) || c.usage.contactUsed(kRTCYA, i);
    }
    if (alarms && !SysFlagUsed(c.usage, kErrRTC)) {
        c.out.add(43);
    }
}

bool AnyRetentive(const ProjectModel &m)
{
    // The lambda works on any record container whose elements have a Retentive field.
    const auto retentive = [](const auto &records) {
        for (const auto &r : records) {
            if (r.Retentive != 0) {
                return true;
            }
        }
        return false;
    };
    return retentive(m.Timers) || retentive(m.Counters) || retentive(m.Auxiliaries) ||
           m.StateMachines.RetentiveA != 0 || m.StateMachines.RetentiveB != 0;
}

void CheckRetention(const Context &c)
{
    if (AnyRetentive(c.model)) {
        // Retention in use always gives one warning: 40 when the kErrRetention flag is read, 41
        // when it is not.
        c.out.add(SysFlagUsed(c.usage, kErrRetention) ? 40 : 41);
    }
}

// I15..I28, DQ11..DQ20, AnIn3, AnIn4 and PTC2 sit on the LX7-W1 extension module, which
// talks to the relay over RS-485.
bool UsesExtensionModule(const Context &c)
{
    // Any of these counts: an input contact from kFirstExtensionDIn up, an output contact or coil
    // from kFirstExtensionDQ up, or a used comparator that reads PTC2, AnIn3 or AnIn4.
    for (int i = kFirstExtensionDIn; i <= kLastDIn; ++i) {
        if (c.usage.contactUsed(kDIn, i)) {
            return true;
        }
    }
    for (int i = kFirstExtensionDQ; i <= kDiscreteOutputCount; ++i) {
        if (c.usage.contactUsed(kDQ, i) || c.usage.coilUsed(kDQ, i)) {
            return true;
        }
    }
    for (int n = 1; n <= kAnalogComparatorCount; ++n) {
        const AnalogComparatorRecord &r = c.model.AnalogComparators[n - 1];
        if (c.usage.contactUsed(kAnCmp, n) &&
            (ComparatorReads(r, kParamPTC, 2) || ComparatorReads(r, kParamAnIn, 3) ||
             ComparatorReads(r, kParamAnIn, 4))) {
            return true;
        }
    }
    return false;
}

void CheckExtensionModule(const Context &c)
{
    if (UsesExtensionModule(c) && !SysFlagUsed(c.usage, kErrCommG1)) {
        c.out.add(42);
    }
}

} // namespace

WarningsResult CheckWarnings(const ProjectModel &model, bool english)
{
    // The usage is built once from the model and shared by every rule through the context.
    const LadderUsage usage(model);
    WarningList list;
    const Context c{model, usage, list};
    // The list follows this call order, so reordering the calls renumbers the warnings the user
    // sees.
    CheckDiscreteOutputs(c);
    CheckAuxiliaries(c);
    CheckTimers(c);
    CheckCounters(c);
    CheckScreens(c);
    CheckStateMachine(c, 0);
    CheckStateMachine(c, 1);
    CheckTimerTicks(c);
    CheckAnalogComparators(c);
    CheckClock(c);
    CheckRetention(c);
    CheckExtensionModule(c);

    WarningsResult result;
    result.warnings = list.take();
    result.count = int(result.warnings.size());
    // The two extra lines are the summary line and the empty line that comes before the numbered
    // warnings.
    result.lines.reserve(result.warnings.size() + 2);
    result.lines.push_back(WarningSummaryLine(result.count, english));
    result.lines.emplace_back();
    // k counts from 1, so the first warning reads "1. " followed by its text.
    int k = 0;
    for (const Warning &w : result.warnings) {
        result.lines.push_back(std::to_string(++k) + ". " +
                               ComposeWarning(w.text, english, w.value, w.letter));
    }
    return result;
}

} // namespace ziru
