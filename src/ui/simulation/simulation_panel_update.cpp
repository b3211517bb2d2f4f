// SPDX-License-Identifier: GPL-3.0-or-later
// Repainting the simulation panel from the simulator's state, and its captions.
#include "ui/simulation/simulation_panel_view.h"

#include "messages/message_table.h"
#include "model/calendar.h"
#include "model/clock_alarms.h"
#include "model/field_catalogue.h"
#include "model/ladder_procedures.h"
#include "model/operands.h"
#include "sim/simulation_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QSlider>

#include <algorithm>

namespace ziru {

namespace {

// Builds the QString from pointer and length rather than relying on a terminator, so a string_view
// that is not null-terminated converts correctly; the size is cast to qsizetype to match Qt's
// signature.
QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Looks the message up in English or in the other language, depending on the flag, and converts it
// through Utf8.
QString Text(MessageId id, bool english)
{
    return Utf8(MessageText(id, english));
}

QString FromStd(const std::string &text)
{
    return Utf8(text);
}

// On uses the output colour, off uses the Off colour that is shared with InputColour, so every
// unlit lamp looks the same.
QColor OutputColour(bool on)
{
    return on ? sim_colours::OutputOn() : sim_colours::Off();
}
QColor InputColour(bool on)
{
    return on ? sim_colours::InputOn() : sim_colours::Off();
}

// The filtered lamp shows gold while the filter runs (raw and filtered values differ).
QColor FilteredColour(std::uint8_t raw, std::uint8_t filtered)
{
    // The raw and filtered values differ while the filter is still settling. For example, raw 1
    // and filtered 0 give Pending, while raw 1 and filtered 1 give InputOn.
    if (raw != filtered) {
        return sim_colours::Pending();
    }
    return InputColour(filtered);
}

// The value is clamped to 0..99999 and then zero-padded to at least width digits. For example, 7
// at width 3 gives "007", -4 gives "000", and 123456 at width 5 gives "99999". The width is a
// minimum only, so 1234 at width 3 still shows "1234".
QString Digits(std::int64_t value, int width)
{
    return QStringLiteral("%1").arg(std::clamp<std::int64_t>(value, 0, 99999), width, 10,
                                    QLatin1Char('0'));
}

// A timed value in the form of its unit (the readouts the panel shows while running).
QString TimeText(std::int32_t unit, std::int32_t value)
{
    // Only the unit is clamped into the kTimeUnit range before formatting. The value is passed
    // through unchanged.
    return FromStd(FormatValue(
        std::clamp(unit, field_range::kTimeUnit.min, field_range::kTimeUnit.max), value));
}

// Indexed by group number, in the same order as kGroupMessage. That order runs from discrete
// inputs first to the LCD group last. An empty entry means the title has no prefix.
const char *const kGroupPrefix[SimulationPanelView::kGroupCount] = {
    "", "DQ - ", "Aux - ",   "Tmr - ",  "Cnt - ", "CntCmp - ", "",
    "", "",      "AnCmp - ", "Pswd - ", "",       "",          ""};
// The last entry is kNone, for the LCD group. UpdateLanguage leaves that group's title untouched,
// and its view-menu caption comes from kViewCaptions instead.
const MessageId kGroupMessage[SimulationPanelView::kGroupCount] = {
    MessageId::kDiscreteInputs,
    MessageId::kDiscreteOutputs,
    MessageId::kAuxiliaries,
    MessageId::kTimers,
    MessageId::kCounters,
    MessageId::kCounterComparators,
    MessageId::kStateMachineA,
    MessageId::kStateMachineB,
    MessageId::kFrontPanelKeys,
    MessageId::kAnalogComparators,
    MessageId::kSpecialPasswordFlags,
    MessageId::kRealTimeClock,
    MessageId::kAnalogInputs,
    MessageId::kNone};
// Listed in the same order as clockLabels_ and the four clock sliders: year, month, day, time.
const MessageId kClockLabels[4] = {MessageId::kClockYear, MessageId::kClockMonth,
                                   MessageId::kClockDay, MessageId::kClockTime};

} // namespace

// Stores the language first so later handlers see it. It then repaints every readout, passing the
// language only to the updates whose text depends on it.
void SimulationPanelView::UpdateSimulationResults(bool english)
{
    english_ = english;
    updateInputs(english);
    updateOutputs();
    updateTimers();
    updateCounters(english);
    updateComparators();
    updateMachines(english);
    updateAnalogReadouts();
    updateClockReadouts(english);
}

// A lighter refresh for each tick. Outputs, counters, analog readouts and the clock are left alone
// here and are repainted only by UpdateSimulationResults.
void SimulationPanelView::UpdateTickReadouts(bool english)
{
    updateTimers();
    updateMachines(english);
    // Password flags and filters end on the tick too; their lamps are cheap to refresh.
    updateInputs(english);
    updateComparators();
}

// The language argument is unused, because every element here is a lamp colour or a number.
void SimulationPanelView::updateInputs(bool)
{
    const SimulationState &s = actions_.simulator().state();
    for (int n = 0; n < kDiscreteInputs; ++n) {
        const InputRecord &r = s.inputs[n];
        inputs_[std::size_t(n)].value->setColour(InputColour(r.value));
        inputs_[std::size_t(n)].filtered->setColour(FilteredColour(r.value, r.filtered));
    }
    for (int n = 0; n < kKeys; ++n) {
        const InputRecord &r = s.keys[n];
        keys_[std::size_t(n)].value->setColour(InputColour(r.value));
        keys_[std::size_t(n)].filtered->setColour(FilteredColour(r.value, r.filtered));
    }
    // Fast counters share the first kFastCounters discrete-input items. Their labels are filled
    // only while packInputs has marked them shown, so hidden counters cost nothing.
    for (int n = 0; n < kFastCounters; ++n) {
        if (fastCounterShown_[n]) {
            const InputItem &item = inputs_[std::size_t(n)];
            SetTextIfChanged(item.countdown, Digits(s.fastCounterCountdown[n], 3));
            SetTextIfChanged(item.preset, Digits(model_.FastCounters[n].Preset, 3));
        }
    }
    for (int n = 0; n < kPasswordFlags; ++n) {
        // A password lamp stays lit for as long as its countdown is nonzero.
        passwords_[std::size_t(n)].lamp->setColour(OutputColour(s.passwordCountdown[n] != 0));
    }
}

void SimulationPanelView::updateOutputs()
{
    const SimulationState &s = actions_.simulator().state();
    for (int n = 0; n < kDiscreteOutputs; ++n) {
        outputs_[std::size_t(n)].lamp->setColour(OutputColour(s.outputs[n].value));
    }
    for (int n = 0; n < kAuxiliaries; ++n) {
        auxiliaries_[std::size_t(n)].lamp->setColour(OutputColour(s.auxiliaries[n].value));
    }
}

void SimulationPanelView::updateTimers()
{
    const SimulationState &s = actions_.simulator().state();
    for (int n = 0; n < kTimers; ++n) {
        TimerItem &item = timers_[std::size_t(n)];
        const TimerRecord &rec = model_.Timers[n];
        const TimerState &t = s.timers[n];
        // Function numbers 0..11 map to the letters A..L and anything else shows '?'. For example,
        // timer 3 with function 2 is titled "3:C".
        const std::int32_t function = rec.TimerFunction;
        const QChar letter =
            function >= 0 && function <= 11 ? QChar(char16_t(u'A' + function)) : QChar(u'?');
        SetTextIfChanged(item.title, QStringLiteral("%1:%2").arg(n + 1).arg(letter));
        // Colour precedence: a stopped timer shows Stopped even if gated, a running gated timer
        // shows Gated, and otherwise it shows OutputOn.
        const QColor colour = !t.running ? sim_colours::Stopped()
                              : t.gate   ? sim_colours::Gated()
                                         : sim_colours::OutputOn();
        // The remaining time goes through showText on every call, because its colour can change
        // even when its text does not.
        item.remaining->showText(TimeText(rec.TimeUnit, t.remaining), colour);
        // TA and TB use the same formatter. The last argument separates the second preset (true)
        // from the first (false).
        SetTextIfChanged(item.ta, FromStd(FormatTimerPreset(rec, rec.TA, false)));
        SetTextIfChanged(item.tb, FromStd(FormatTimerPreset(rec, rec.TB, true)));
        item.lamp->setColour(OutputColour(t.q));
    }
}

void SimulationPanelView::updateCounters(bool english)
{
    const SimulationState &s = actions_.simulator().state();
    for (int n = 0; n < kCounters; ++n) {
        CounterItem &item = counters_[std::size_t(n)];
        const CounterState &c = s.counters[n];
        const CounterRecord &rec = model_.Counters[n];
        // The count is shown in OutputOn once the counter has counted, and in Stopped otherwise.
        item.count->showText(Digits(c.count, 5),
                             c.counted ? sim_colours::OutputOn() : sim_colours::Stopped());
        SetTextIfChanged(item.preset, Digits(rec.Preset, 5));
        // Only CounterType 1 is treated as counting down; any other value is labelled up.
        const bool down = rec.CounterType == 1;
        SetTextIfChanged(item.type,
                         english ? (down ? QStringLiteral("Down") : QStringLiteral("Up"))
                                 : (down ? QStringLiteral("Geri") : QString::fromUtf8("İleri")));
        item.lamp->setColour(OutputColour(c.q));
    }
}

void SimulationPanelView::updateComparators()
{
    const SimulationState &s = actions_.simulator().state();
    for (int n = 0; n < kCounterComparators; ++n) {
        counterComparators_[std::size_t(n)].lamp->setColour(
            OutputColour(s.counterComparators[n].value));
    }
    // An analog comparator shows Pending while its raw and filtered results differ, in the same
    // way as the filtered input lamps.
    for (int n = 0; n < kAnalogComparators; ++n) {
        const AnalogComparatorState &a = s.analogComparators[n];
        analogComparators_[std::size_t(n)].lamp->setColour(
            a.raw != a.filtered ? sim_colours::Pending() : OutputColour(a.filtered));
    }
}

void SimulationPanelView::updateMachines(bool english)
{
    const SimulationState &s = actions_.simulator().state();
    for (int machine = 0; machine < 2; ++machine) {
        const StateMachineState &m = s.machines[machine];
        MachineItems &items = machines_[std::size_t(machine)];
        for (int n = 0; n < kStateMachineOutputs; ++n) {
            items.outputs[std::size_t(n)].lamp->setColour(OutputColour(m.outputs[n].value));
        }
        for (int n = 0; n < kStateMachineInputs; ++n) {
            items.inputs[std::size_t(n)].lamp->setColour(InputColour(m.inputs[n].value));
        }
        // The state is clamped to 1..kStateCount and used as a 1-based index into the machine's
        // state records. A state of 0 therefore reads the first record, and a state past the end
        // reads the last.
        const int state = std::clamp<std::int32_t>(m.state, 1, kStateCount);
        const StateRecord &rec = model_.StateMachines.states(machine)[state - 1];
        // t.Set shows the configured time of the current state, and Timer shows the simulator's
        // remaining time. Both are formatted in that state's unit.
        SetTextIfChanged(items.tSet, QStringLiteral("t.Set: ") + TimeText(rec.Unit, rec.TSet));
        SetTextIfChanged(items.timer, QStringLiteral("Timer: ") + TimeText(rec.Unit, m.remaining));
        group(machine == 0 ? kSmAGroup : kSmBGroup)
            ->setTitleIfChanged(FromStd(StateMachineGroupCaption(s, machine, english)));
    }
}

void SimulationPanelView::updateAnalogReadouts()
{
    const SimulationState &s = actions_.simulator().state();
    const TrackBars &bars = actions_.trackBars();
    // PTC readouts come from the track bars, not from the simulator, and show the slider value
    // directly in degrees.
    for (int n = 0; n < kPtcInputs; ++n) {
        SetTextIfChanged(analogReadouts_[std::size_t(n)],
                         QString::number(bars.ptc[n]) + QString::fromUtf8("°C"));
    }
    for (int n = 0; n < kAnalogInputs; ++n) {
        // The slider holds tenths of a volt. A leading zero is added below 10 and a point is
        // inserted before the last digit: 7 becomes "07" and then "0.7", 53 becomes "5.3", and 100
        // becomes "10.0". The simulator's converted value follows the arrow.
        const int tenths = bars.analogInput[n];
        QString volts = QString::number(tenths);
        if (tenths < 10) {
            volts.prepend(QLatin1Char('0'));
        }
        volts.insert(volts.size() - 1, QLatin1Char('.'));
        SetTextIfChanged(analogReadouts_[std::size_t(kPtcInputs + n)],
                         volts + QStringLiteral("V -> ") + QString::number(s.analogInput[n]));
    }
}

void SimulationPanelView::updateClockReadouts(bool english)
{
    const TrackBars &bars = actions_.trackBars();
    // The month is clamped so that both the month name and the weekday calculation get a valid
    // value even if the track bars hold one out of range.
    const int month = std::clamp(bars.month, 1, 12);
    SetTextIfChanged(clockReadouts_[0], QString::number(bars.year));
    SetTextIfChanged(clockReadouts_[1], Utf8(MonthName(month, english)));
    SetTextIfChanged(clockReadouts_[2], QString::number(bars.day));
    // Minutes of the day are split into hours and minutes, each padded to two digits. For example,
    // 605 becomes "10:05".
    SetTextIfChanged(clockReadouts_[3], QStringLiteral("%1:%2")
                                            .arg(bars.minute / 60, 2, 10, QLatin1Char('0'))
                                            .arg(bars.minute % 60, 2, 10, QLatin1Char('0')));
    const int weekday = std::clamp(DayOfWeek(bars.year, month, bars.day), 1, 7);
    SetTextIfChanged(weekday_, Utf8(WeekdayName(weekday, english)));
}

void SimulationPanelView::UpdateLanguage(bool english)
{
    english_ = english;
    // Each group title is its prefix plus the message text, for example "DQ - " followed by the
    // outputs caption. The group with kNone keeps its title.
    for (int g = 0; g < kGroupCount; ++g) {
        if (kGroupMessage[g] != MessageId::kNone) {
            groups_[std::size_t(g)]->setTitleIfChanged(QString::fromLatin1(kGroupPrefix[g]) +
                                                       Text(kGroupMessage[g], english));
        }
    }
    // The view menu's own captions; where one is empty the menu shows the group's title.
    static constexpr BilingualText kViewCaptions[kGroupCount] = {{},
                                                                 {},
                                                                 {},
                                                                 {},
                                                                 {},
                                                                 {"CntCmp", "CntCmp"},
                                                                 {},
                                                                 {},
                                                                 {"Keys", "Tuşlar"},
                                                                 {"AnCmp", "AnCmp"},
                                                                 {"Pswd", "Pswd"},
                                                                 {"RTCWA", "RTCWA"},
                                                                 {},
                                                                 {"LCD Module", "LCD Modülü"}};
    for (int g = 0; g < kGroupCount; ++g) {
        const BilingualText &caption = kViewCaptions[g];
        // Only the English half of a caption is tested for emptiness. An empty caption falls back
        // to the group's message, so the LCD entry, whose message is kNone, must always carry its
        // own caption.
        viewItems_[std::size_t(g)]->setText(
            caption.english.empty() ? Text(kGroupMessage[g], english) : Utf8(caption.in(english)));
    }
    // Both notes, the discrete-input one and the key one, show the same permanent-operation text.
    for (QLabel *note : notes_) {
        SetTextIfChanged(note, Text(MessageId::kPermanentOperationNote, english));
    }
    for (int i = 0; i < 4; ++i) {
        SetTextIfChanged(clockLabels_[std::size_t(i)], Text(kClockLabels[i], english));
    }
    // Counter types and clock names have language-dependent text, so they are refreshed here.
    // Machine captions are refreshed only while the groups are shown (active_).
    updateCounters(english);
    updateClockReadouts(english);
    if (active_) {
        updateMachines(english);
    }
}

} // namespace ziru
