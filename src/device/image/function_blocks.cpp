// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/image/image_blocks.h"
#include "device/image/memory_map.h"

namespace ziru::image_blocks {

namespace {

using namespace image_map;

// Machine 0 gives "SmA.State" and any other value gives "SmB.State". It is used only as the record
// name in field reports.
std::string_view MachineName(int machine)
{
    return machine == 0 ? "SmA.State" : "SmB.State";
}

// C1 operand, status, next state − 1, C2 the same, the word of outputs that are ON or
// PLS, and the raw unit.
void StoreStates(const ProjectModel &model, int machine, ImageWriter &out)
{
    const StateRecord *states = model.StateMachines.states(machine);
    const std::size_t base = machine == 0 ? kSmAStates : kSmBStates;
    // Stops at the first state whose fields the writer rejected, leaving the rest of this machine
    // unwritten.
    for (int s = 1; s <= kStateCount && !out.failed(); ++s) {
        const StateRecord &state = states[s - 1];
        // Nine bytes per state: six bytes of condition fields, the output word at 6..7, and the
        // unit at 8. For example, state 3 of machine A starts at kSmAStates + 18.
        const std::size_t at = base + std::size_t(s - 1) * 9;
        const std::string_view name = MachineName(machine);
        out.Byte(at, state.C1Operand, {name, s, "C1Operand"});
        out.Byte(at + 1, state.C1Status, {name, s, "C1Status"});
        out.Byte(at + 2, state.C1Next, {name, s, "C1Next"}, -1);
        out.Byte(at + 3, state.C2Operand, {name, s, "C2Operand"});
        out.Byte(at + 4, state.C2Status, {name, s, "C2Status"});
        out.Byte(at + 5, state.C2Next, {name, s, "C2Next"}, -1);
        std::uint16_t outputs = 0;
        for (int k = 0; k < 16; ++k) {
            const std::int32_t q = state.Q[k];
            // Output values 1 and 2 both set the channel's bit: Q[0] = 1 and Q[3] = 2 give 0x0009.
            // Any other value leaves the bit clear.
            if (q == 1 || q == 2) {
                outputs = std::uint16_t(outputs | (1u << k));
            }
        }
        // Stored without a range check, because every 16-bit mask fits.
        out.RawWord(at + 6, outputs);
        out.Byte(at + 8, state.Unit, {name, s, "Unit"});
    }
}

// A second table holds one format-code byte per state. Each unit is range-checked first, because
// UnitFormatCode returns -1 outside 0..8. For example, unit 2 gives code 3, and units 5..8 all
// give 6.
void StoreStateUnits(const ProjectModel &model, int machine, ImageWriter &out)
{
    const StateRecord *states = model.StateMachines.states(machine);
    const std::size_t base = machine == 0 ? kSmAUnits : kSmBUnits;
    for (int s = 1; s <= kStateCount; ++s) {
        const std::int32_t unit = states[s - 1].Unit;
        if (!out.Check(unit, field_range::kTimeUnit, {MachineName(machine), s, "Unit"})) {
            return;
        }
        out.Raw(base + std::size_t(s - 1), std::uint8_t(UnitFormatCode(unit)));
    }
}

void StoreCounterComparators(const ProjectModel &model, ImageWriter &out)
{
    for (int n = 1; n <= 32; ++n) {
        const CounterComparatorRecord &cmp = model.CounterComparators[n - 1];
        // Seven bytes per comparator: five one-byte fields, then the offset as a word with bias
        // 10000.
        const std::size_t at = kCounterComparators + std::size_t(n - 1) * 7;
        out.Byte(at, cmp.ParamAType, {"CntCmp", n, "ParamAType"});
        out.Byte(at + 1, cmp.ParamANo, {"CntCmp", n, "ParamANo"}, -1);
        out.Byte(at + 2, cmp.Operator, {"CntCmp", n, "Operator"});
        out.Byte(at + 3, cmp.ParamBType, {"CntCmp", n, "ParamBType"});
        out.Byte(at + 4, cmp.ParamBNo, {"CntCmp", n, "ParamBNo"}, -1);
        out.Word(at + 5, cmp.Offset, {"CntCmp", n, "Offset"}, 10000);
    }
}

// Two words per record: a lower and an upper limit, each with the same bias.
template <typename Record>
void StoreLimits(ImageWriter &out, std::size_t base, const Record *records, int count,
                 std::string_view name, Int32Le Record::*low, Int32Le Record::*high,
                 std::string_view lowName, std::string_view highName, std::int64_t bias = 0)
{
    for (int n = 1; n <= count; ++n) {
        const Record &record = records[n - 1];
        // Four bytes per record: low limit at +0 and high limit at +2. For example, record 3
        // starts at base + 8.
        const std::size_t at = base + std::size_t(n - 1) * 4;
        out.Word(at, record.*low, {name, n, lowName}, bias);
        out.Word(at + 2, record.*high, {name, n, highName}, bias);
    }
}

void StoreAllLimits(const ProjectModel &model, ImageWriter &out)
{
    // Timers supply two limit tables, A and B, from the same records. Only the analog comparator
    // presets carry a bias (2000); their hysteresis limits do not.
    StoreLimits(out, kTimerALimits, model.Timers, 32, "Tmr", &TimerRecord::TAMin,
                &TimerRecord::TAMax, "TAMin", "TAMax");
    StoreLimits(out, kTimerBLimits, model.Timers, 32, "Tmr", &TimerRecord::TBMin,
                &TimerRecord::TBMax, "TBMin", "TBMax");
    StoreLimits(out, kCounterLimits, model.Counters, 32, "Cnt", &CounterRecord::MinSet,
                &CounterRecord::MaxSet, "MinSet", "MaxSet");
    StoreLimits(out, kComparatorLimits, model.CounterComparators, 32, "CntCmpPrst",
                &CounterComparatorRecord::MinSet, &CounterComparatorRecord::MaxSet, "MinSet",
                "MaxSet");
    StoreLimits(out, kSmALimits, model.StateMachines.StatesA, kStateCount, "SmA.State",
                &StateRecord::TMin, &StateRecord::TMax, "TMin", "TMax");
    StoreLimits(out, kSmBLimits, model.StateMachines.StatesB, kStateCount, "SmB.State",
                &StateRecord::TMin, &StateRecord::TMax, "TMin", "TMax");
    StoreLimits(out, kAnCmpLimits, model.AnalogComparators, 16, "AnCmpPrst",
                &AnalogComparatorRecord::MinSet, &AnalogComparatorRecord::MaxSet, "MinSet",
                "MaxSet", 2000);
    StoreLimits(out, kAnCmpHysLimits, model.AnalogComparators, 16, "AnCmpHys",
                &AnalogComparatorRecord::HysMinSet, &AnalogComparatorRecord::HysMaxSet,
                "HysMinSet", "HysMaxSet");
}

void StoreAnalogInputs(const ProjectModel &model, ImageWriter &out)
{
    for (int n = 1; n <= 4; ++n) {
        const AnalogInputRecord &input = model.AnalogInputs[n - 1];
        // Six bytes per analog input: the 0 V and 10 V readings as words with bias 2000, then the
        // sample count and the LCD format.
        const std::size_t at = kAnalogInputs + std::size_t(n - 1) * 6;
        out.Word(at, input.Reading0V, {"An10VIn", n, "Reading0V"}, 2000);
        out.Word(at + 2, input.Reading10V, {"An10VIn", n, "Reading10V"}, 2000);
        out.Byte(at + 4, input.Samples, {"An10VIn", n, "Samples"});
        out.Byte(at + 5, input.LCDFormat, {"An10VIn", n, "LCDFormat"});
    }
}

void StoreAnalogComparators(const ProjectModel &model, ImageWriter &out)
{
    for (int n = 1; n <= 16; ++n) {
        const AnalogComparatorRecord &cmp = model.AnalogComparators[n - 1];
        const std::size_t at = kAnCmpRecords + std::size_t(n - 1) * 6;
        out.Byte(at, cmp.ParamAType, {"AnCmp", n, "ParamAType"});
        out.Byte(at + 1, cmp.ParamANo, {"AnCmp", n, "ParamANo"}, -1);
        out.Byte(at + 2, cmp.Operator, {"AnCmp", n, "Operator"});
        out.Byte(at + 3, cmp.ParamBType, {"AnCmp", n, "ParamBType"});
        out.Byte(at + 4, cmp.ParamBNo, {"AnCmp", n, "ParamBNo"}, -1);
        out.Byte(at + 5, cmp.HysNo, {"AnCmp", n, "HysNo"}, -1);
    }
    // The 2-byte filter pairs go to their own table after the 6-byte records, with the same
    // comparator order.
    for (int n = 1; n <= 16; ++n) {
        const AnalogComparatorRecord &cmp = model.AnalogComparators[n - 1];
        const std::size_t at = kAnCmpFilters + std::size_t(n - 1) * 2;
        out.Byte(at, cmp.FilterOn, {"AnCmp", n, "FilterOn"});
        out.Byte(at + 1, cmp.FilterOff, {"AnCmp", n, "FilterOff"});
    }
}

void StoreRetentiveBits(const ProjectModel &model, ImageWriter &out)
{
    // SetBit gets the 1-based record number, for 48 auxiliaries and 32 timers and counters. Any
    // non-zero Retentive counts.
    for (int n = 1; n <= 48; ++n) {
        if (model.Auxiliaries[n - 1].Retentive != 0) {
            out.SetBit(kAuxRetentive, n);
        }
    }
    for (int n = 1; n <= 32; ++n) {
        if (model.Timers[n - 1].Retentive != 0) {
            out.SetBit(kTimerRetentive, n);
        }
        if (model.Counters[n - 1].Retentive != 0) {
            out.SetBit(kCounterRetentive, n);
        }
    }
    // The state machines use whole bytes instead of bits. Record number -1 marks a field that
    // belongs to no numbered record.
    out.Byte(kSmARetentive, model.StateMachines.RetentiveA, {"SmA", -1, "Retentive"});
    out.Byte(kSmBRetentive, model.StateMachines.RetentiveB, {"SmB", -1, "Retentive"});
}

void StorePasswordFlagDigits(const ProjectModel &model, ImageWriter &out)
{
    for (int n = 1; n <= 4; ++n) {
        // Four passwords at a 4-byte stride, one byte per hexadecimal digit.
        StoreHexDigits(out, kPasswordDigits + std::size_t(n - 1) * 4,
                       model.PasswordFlags[n - 1].Password.view());
    }
}

// Per weekly alarm: channels that may be changed from the front panel (bit 7: any),
// channels whose ON is used, channels whose OFF is used.
void StoreWeeklyAlarmFlags(const ProjectModel &model, ImageWriter &out)
{
    for (int a = 0; a < 8; ++a) {
        std::uint8_t panel = 0, on = 0, off = 0;
        for (int c = 0; c < 4; ++c) {
            const WeeklyAlarmChannel &channel = model.WeeklyAlarms[a].Channels[c];
            const bool onUsed = channel.OnEnabled != 0;
            const bool offUsed = channel.OffEnabled != 0;
            const auto bit = std::uint8_t(1u << c);
            // A channel counts for the panel only if it has LCDProg and uses ON or OFF. For
            // example, channel 0 with ON only and LCDProg, plus channel 2 with OFF only and no
            // LCDProg, gives panel 0x81, on 0x01 and off 0x04.
            if (channel.LCDProg != 0 && (onUsed || offUsed)) {
                panel |= bit;
            }
            if (onUsed) {
                on |= bit;
            }
            if (offUsed) {
                off |= bit;
            }
        }
        if (panel != 0) {
            panel |= 0x80;
        }
        const std::size_t at = kWeeklyAlarmFlags + std::size_t(a) * 3;
        out.Raw(at, panel);
        out.Raw(at + 1, on);
        out.Raw(at + 2, off);
    }
}

// Which parts of the ON and OFF dates are set (not "---"); bit 7 the front-panel flag.
void StoreYearlyAlarmFlags(const ProjectModel &model, ImageWriter &out)
{
    for (int a = 0; a < 8; ++a) {
        // Only the first channel of each yearly alarm is read.
        const YearlyAlarmChannel &alarm = model.YearlyAlarms[a].Channels[0];
        std::uint8_t flags = 0;
        if (alarm.OnDay != 0)
            flags |= 0x04;
        if (alarm.OnMonth != 0)
            flags |= 0x02;
        if (alarm.OnYear != 0)
            flags |= 0x01;
        if (alarm.OffDay != 0)
            flags |= 0x40;
        if (alarm.OffMonth != 0)
            flags |= 0x20;
        if (alarm.OffYear != 0)
            flags |= 0x10;
        // Bit 7 needs at least one date part set as well as LCDProg. For example, ON day and month
        // plus OFF year with LCDProg gives 0x04|0x02|0x10|0x80 = 0x96.
        if (flags != 0 && alarm.LCDProg != 0) {
            flags |= 0x80;
        }
        out.Raw(kYearlyAlarmFlags + std::size_t(a), flags);
    }
}

// Time zone 0..4 (GMT +0 … +4) plus 1; bit 7 set for automatic daylight saving.
void StoreTimeZone(const ProjectModel &model, ImageWriter &out)
{
    const std::int32_t zone = model.TimeZone;
    // The range check comes first, so an invalid zone leaves the byte unwritten.
    if (!out.Check(zone, field_range::kTimeZone, {"TimeZone", -1, ""})) {
        return;
    }
    // Only DaylightSaving equal to 1 sets bit 7. For example, zone 2 with automatic daylight
    // saving stores 0x83.
    const std::uint8_t automatic = model.DaylightSaving == 1 ? 0x80 : 0x00;
    out.Raw(kTimeZone, std::uint8_t((zone + 1) | automatic));
}

} // namespace

void BuildFunctionBlocks(const ProjectModel &model, ImageWriter &out)
{
    StoreStates(model, 0, out);
    StoreStates(model, 1, out);
    StoreStateUnits(model, 0, out);
    StoreStateUnits(model, 1, out);
    for (int k = 0; k < 3; ++k) {
        // Each key stores two raw bytes, FilterOn then FilterOff, with no range check.
        out.Raw(kKeyFilters + std::size_t(k) * 2, model.Keys[k].FilterOn);
        out.Raw(kKeyFilters + std::size_t(k) * 2 + 1, model.Keys[k].FilterOff);
    }
    StoreCounterComparators(model, out);
    for (int n = 1; n <= 2; ++n) {
        // Two fast counter presets, one byte each at consecutive offsets.
        out.Byte(kFastCounterPresets + std::size_t(n - 1), model.FastCounters[n - 1].Preset,
                 {"FstCnt", n, "Preset"});
    }
    StoreAllLimits(model, out);
    StoreAnalogInputs(model, out);
    StoreAnalogComparators(model, out);
    StoreRetentiveBits(model, out);
    StorePasswordFlagDigits(model, out);
    StoreWeeklyAlarmFlags(model, out);
    StoreYearlyAlarmFlags(model, out);
    StoreTimeZone(model, out);
    // Four fixed bytes written raw at kClosingBytes, after all model-dependent data.
    static constexpr std::uint8_t kClosing[4] = {0x55, 0xAA, 0x88, 0xE2};
    out.RawBytes(kClosingBytes, kClosing);
}

} // namespace ziru::image_blocks
