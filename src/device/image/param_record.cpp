// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/image/image_blocks.h"
#include "device/image/memory_map.h"

namespace ziru::image_blocks {

namespace {

using namespace image_map;

// Words 0..4 are the relay's own and are never sent; words 5..9 carry the neutral
// calibration offsets (PTC offset + 100 in each byte of word 5, analog offset + 2000).
void StoreFixedWords(ImageWriter &out)
{
    // Fills the parameter record: five fixed words and the calibration offsets, then the timer,
    // counter, comparator and state-machine presets, then the weekly and yearly alarm tables.
    // BuildParamRecord runs these four stores in order on the parameter writer. The Word, Byte,
    // Bcd and Check calls carry a field name that a range error reports, while Raw and RawWord
    // calls carry none. Times of day and alarm dates are checked with Check before any Bcd write,
    // so a value out of range leaves its bytes unwritten.
    static constexpr std::uint16_t kFixed[5] = {3376, 10230, 10230, 22000, 0};
    for (std::size_t w = 0; w < 5; ++w) {
        out.RawWord(kParamFixedWords + 2 * w, kFixed[w]);
    }
    out.Raw(kParamPtcOffsets, 100);
    out.Raw(kParamPtcOffsets + 1, 100);
    // The four analog words hold 2000 each, which is a zero offset under the +2000 bias.
    for (std::size_t w = 0; w < 4; ++w) {
        out.RawWord(kParamAnalogOffsets + 2 * w, 2000);
    }
}

void StorePresets(const ProjectModel &model, ImageWriter &out)
{
    for (int n = 1; n <= 32; ++n) {
        const TimerRecord &timer = model.Timers[n - 1];
        // Each timer takes four bytes, TA then TB, so timer 2 starts at kParamTimerTimes + 4.
        const std::size_t at = kParamTimerTimes + std::size_t(n - 1) * 4;
        out.Word(at, timer.TA, {"Tmr", n, "TA"});
        out.Word(at + 2, timer.TB, {"Tmr", n, "TB"});
    }
    for (int n = 1; n <= 32; ++n) {
        // Counter and comparator presets take one word each, in model order.
        out.Word(kParamCounterPresets + std::size_t(n - 1) * 2, model.Counters[n - 1].Preset,
                 {"Cnt", n, "Preset"});
    }
    for (int n = 1; n <= 32; ++n) {
        out.Word(kParamComparatorPresets + std::size_t(n - 1) * 2,
                 model.CounterComparators[n - 1].Preset, {"CntCmpPrst", n, "Preset"});
    }
    for (int s = 1; s <= kStateCount; ++s) {
        out.Word(kParamSmATimes + std::size_t(s - 1) * 2, model.StateMachines.StatesA[s - 1].TSet,
                 {"SmA.State", s, "TSet"});
    }
    for (int s = 1; s <= kStateCount; ++s) {
        out.Word(kParamSmBTimes + std::size_t(s - 1) * 2, model.StateMachines.StatesB[s - 1].TSet,
                 {"SmB.State", s, "TSet"});
    }
    for (int n = 1; n <= 16; ++n) {
        // Unlike the other presets, these pass 2000 as an extra argument to Word.
        out.Word(kParamAnCmpPresets + std::size_t(n - 1) * 2,
                 model.AnalogComparators[n - 1].Preset, {"AnCmpPrst", n, "Preset"}, 2000);
    }
    for (int n = 1; n <= 16; ++n) {
        // Hysteresis takes one byte per comparator.
        out.Byte(kParamAnCmpHys + std::size_t(n - 1), model.AnalogComparators[n - 1].Hys,
                 {"AnCmpHys", n, "Hys"});
    }
    for (int n = 1; n <= 4; ++n) {
        // Only a PowerOnValue of exactly 1 sets bit n; any other value leaves it at the zero the
        // buffer started with.
        if (model.ConfigFlags[n - 1].PowerOnValue == 1) {
            out.SetBit(kParamConfigFlags, n);
        }
    }
}

// A time of day held as minutes after midnight, stored as BCD hour and BCD minute.
void StoreTimeOfDay(ImageWriter &out, std::size_t at, std::int32_t minutes, const FieldName &name)
{
    // 615 minutes passes the check and is stored as hour 10, then minute 15.
    if (out.Check(minutes, field_range::kMinuteOfDay, name)) {
        out.Bcd(at, minutes / 60, name);
        out.Bcd(at + 1, minutes % 60, name);
    }
}

void StoreWeeklyAlarms(const ProjectModel &model, ImageWriter &out)
{
    for (int a = 1; a <= 8; ++a) {
        for (int c = 1; c <= 4; ++c) {
            const WeeklyAlarmChannel &channel = model.WeeklyAlarms[a - 1].Channels[c - 1];
            // Each alarm spans 20 bytes and each channel 5: on time, off time, then the day mask.
            // Alarm 1, channel 1 starts at kParamWeeklyAlarms + 25, and alarm 2, channel 1 at +
            // 45.
            const std::size_t at = kParamWeeklyAlarms + std::size_t(20 * a + 5 * c);
            StoreTimeOfDay(out, at, channel.OnTime, {"RTCWA", a, "Channel", c, "OnTime"});
            StoreTimeOfDay(out, at + 2, channel.OffTime, {"RTCWA", a, "Channel", c, "OffTime"});
            std::uint8_t days = 0;
            // Monday and Wednesday set give a mask of 0x05.
            for (int d = 0; d < 7; ++d) {
                if (channel.Days[d] != 0) {
                    days = std::uint8_t(days | (1u << d)); // bit 0 Monday … bit 6 Sunday
                }
            }
            out.Raw(at + 4, days);
        }
    }
}

// Days 0..31 and months 0..12 (0: any) as BCD; the year choice 0..91 as BCD(choice + 8),
// so choice 1 (2009) is stored as 0x09.
void StoreDate(ImageWriter &out, std::size_t at, std::int32_t day, std::int32_t month,
               std::int32_t year, int alarm, bool on)
{
    // The on and off dates use separate field names, so an error names the exact date part.
    const FieldName dayName{"RTCYA", alarm, on ? "OnDay" : "OffDay"};
    const FieldName monthName{"RTCYA", alarm, on ? "OnMonth" : "OffMonth"};
    const FieldName yearName{"RTCYA", alarm, on ? "OnYear" : "OffYear"};
    if (out.Check(day, field_range::kAlarmDay, dayName)) {
        out.Bcd(at, day, dayName);
    }
    if (out.Check(month, field_range::kAlarmMonth, monthName)) {
        out.Bcd(at + 1, month, monthName);
    }
    if (out.Check(year, field_range::kAlarmYear, yearName)) {
        // Year choice 3 is stored as BCD 11.
        out.Bcd(at + 2, std::int64_t(year) + 8, yearName);
    }
}

void StoreYearlyAlarms(const ProjectModel &model, ImageWriter &out)
{
    for (int a = 1; a <= 8; ++a) {
        // Only channel 0 of each yearly alarm is stored; each alarm takes six bytes, the on date's
        // three, then the off date's three.
        const YearlyAlarmChannel &alarm = model.YearlyAlarms[a - 1].Channels[0];
        const std::size_t at = kParamYearlyAlarms + std::size_t(a - 1) * 6;
        StoreDate(out, at, alarm.OnDay, alarm.OnMonth, alarm.OnYear, a, true);
        StoreDate(out, at + 3, alarm.OffDay, alarm.OffMonth, alarm.OffYear, a, false);
    }
}

} // namespace

void BuildParamRecord(const ProjectModel &model, ImageWriter &out)
{
    StoreFixedWords(out);
    StorePresets(model, out);
    StoreWeeklyAlarms(model, out);
    StoreYearlyAlarms(model, out);
}

} // namespace ziru::image_blocks
