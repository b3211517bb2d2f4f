#include "sim/lcd_emulation.h"

#include "messages/composed_messages.h"
#include "messages/message_table.h"
#include "sim/lcd_value_format.h"

#include <algorithm>
#include <ctime>
#include <string_view>

namespace ziru {

namespace {

constexpr int kAux48 = kAuxiliaries - 1;

enum Backlight : std::int32_t {
    kBacklightOff = 0,
    kBacklightOn,
    kBacklightFlash,
    kBacklightAux48
};

std::int32_t FlashTime(std::int32_t ticks)
{
    return std::max(ticks, 1);
}

void AdvancePage(SimulationState &s, const ProjectModel &model, int n)
{
    ScreenCoilRecord &screen = s.screens[n];
    const int page = NextScreenPage(model, n, screen.page);
    screen.page = page;
    screen.countdown = std::max<std::int32_t>(model.page(n, page).Duration, 0);
    if (s.display.displayed == n) {
        s.display.flashCountdown = FlashTime(model.Display.FlashOnTime);
        s.display.flashPhase = 1;
    }
    if (page != 1) {
        return;
    }
    if (n == 0 && s.display.displayed == 0) {
        s.display.displayed = -1;
    }
    if (screen.loops != 0 && --screen.loops == 0) {
        screen.display = 0;
        screen.coil.value = 0;
    }
}

void Put(LcdImage &image, int position, std::string_view text)
{
    for (char c : text) {
        if (position >= 1 && position <= kLcdCharacters) {
            image.text[std::size_t(position - 1)] = c;
        }
        ++position;
    }
}

std::string TwoDigits(int v)
{
    v = std::clamp(v, 0, 99);
    return std::string{char('0' + v / 10), char('0' + v % 10)};
}

constexpr const char *kInvalid = "#####";

// The embedded value of a page: `ParamType` 1..20 with `ParamNo`.
std::string EmbeddedValue(const SimulationState &s, const ProjectModel &model,
                          const ScreenPage &page, const WallClockTime &now)
{
    const std::int32_t type = page.ParamType;
    const std::int32_t no = page.ParamNo;
    const auto difference = [](std::int32_t preset, std::int32_t current) {
        return preset > current ? preset - current : 0;
    };
    if (type >= 1 && type <= 5) {
        if (no < 1 || no > kTimers) {
            return kInvalid;
        }
        const TimerRecord &rec = model.Timers[no - 1];
        const std::int32_t remaining = s.timers[no - 1].remaining;
        const std::int32_t values[5] = {remaining, rec.TA, rec.TB, difference(rec.TA, remaining),
                                        difference(rec.TB, remaining)};
        return FormatLcdTime(rec.TimeUnit, values[type - 1]);
    }
    if (type >= 6 && type <= 9) {
        if (no < 1 || no > kCounters) {
            return kInvalid;
        }
        const std::int32_t count = s.counters[no - 1].count;
        const std::int32_t preset = model.Counters[no - 1].Preset;
        const std::int32_t values[4] = {count, preset, difference(preset, count),
                                        model.CounterComparators[no - 1].Preset};
        return FormatLcdCount(values[type - 6]);
    }
    if (type >= 10 && type <= 15) {
        const int machine = type >= 13 ? 1 : 0;
        const StateMachineState &m = s.machines[machine];
        const StateRecord &state = model.StateMachines.states(machine)[m.state - 1];
        const std::int32_t values[3] = {m.remaining, state.TSet,
                                        difference(state.TSet, m.remaining)};
        return FormatLcdTime(state.Unit, values[(type - 10) % 3]);
    }
    switch (type) {
    case 16:
        return no >= 1 && no <= kPtcInputs ? FormatLcdTemperature(s.ptc[no - 1])
                                           : std::string("###");
    case 17:
        return no >= 1 && no <= kAnalogInputs
                   ? FormatLcdAnalog(model.AnalogInputs[no - 1].LCDFormat, s.analogInput[no - 1])
                   : kInvalid;
    case 18: {
        if (no < 1 || no > kAnalogComparators) {
            return kInvalid;
        }
        const AnalogComparatorRecord &rec = model.AnalogComparators[no - 1];
        return FormatLcdAnalog(rec.PresetLCDFormat, rec.Preset);
    }
    case 19:
        return TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
    case 20: {
        const int year = std::clamp(now.year, 0, 9999);
        return TwoDigits(now.day) + "/" + TwoDigits(now.month) + "/" + TwoDigits(year / 100) +
               TwoDigits(year % 100);
    }
    default:
        return {};
    }
}

void ComposeIoStates(const SimulationState &s, const ProjectModel &model, LcdImage &image)
{
    image.text.fill(' ');
    image.text[0] = 'I';
    for (int n = 0; n < 14; ++n) {
        image.text[std::size_t(1 + n)] = s.inputs[n].value ? 'X' : '0';
    }
    image.text[16] = 'Q';
    for (int n = 0; n < 10; ++n) {
        image.text[std::size_t(17 + n)] = s.outputs[n].value ? 'X' : '0';
    }
    Put(image, 28, " run ");
    image.text[s.display.secondDivider > 5 ? 31 : 15] = '*';
    switch (model.Display.IOScreenBacklight) {
    case 1:
        image.backlight = true;
        break;
    case 2:
        image.backlight = s.auxiliaries[kAux48].value;
        break;
    default:
        image.backlight = false;
        break;
    }
}

} // namespace

WallClockTime CurrentWallClock()
{
    const std::time_t t = std::time(nullptr);
    std::tm parts{};
    localtime_r(&t, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

int NextScreenPage(const ProjectModel &model, int screen, int page)
{
    const int next = page >= kPagesPerScreen ? 1 : page + 1;
    return next == 1 || model.page(screen, next).Active != 0 ? next : 1;
}

std::int32_t FlashPhaseTicks(const ScreenSettings &settings, bool on)
{
    return FlashTime(on ? settings.FlashOnTime : settings.FlashOffTime);
}

void RestartDisplayTiming(DisplayState &display, const ScreenSettings &settings)
{
    display.secondDivider = 10;
    display.flashCountdown = FlashTime(settings.FlashOnTime);
    display.flashPhase = 1;
}

int HighestActiveScreen(const SimulationState &state)
{
    for (int n = kScreenCount - 1; n >= 1; --n) {
        if (state.screens[n].display) {
            return n;
        }
    }
    return -1;
}

void LcdTick(SimulationState &s, const ProjectModel &model)
{
    DisplayState &d = s.display;
    if (--d.flashCountdown <= 0) {
        if (d.flashPhase) {
            d.flashCountdown = FlashPhaseTicks(model.Display, false);
            d.flashPhase = 0;
        } else {
            d.flashCountdown = FlashPhaseTicks(model.Display, true);
            d.flashPhase = 1;
        }
    }
    if (--d.secondDivider <= 0) {
        d.secondDivider = 10;
        for (int n = 0; n < kScreenCount; ++n) {
            ScreenCoilRecord &screen = s.screens[n];
            if (screen.countdown != 0 && --screen.countdown == 0) {
                AdvancePage(s, model, n);
            }
        }
    }
    if (d.displayed != 0) {
        d.displayed = HighestActiveScreen(s);
    }
}

WallClockTime SimulatedWallClock(const SimulatedClock &clock)
{
    return {clock.year,        clock.month,       clock.day,
            clock.minute / 60, clock.minute % 60, clock.subMinute / 10};
}

LcdImage ComposeLcd(const SimulationState &s, const ProjectModel &model, const WallClockTime &now)
{
    LcdImage image;
    const int displayed = s.display.displayed;
    if (displayed < 0 || displayed >= kScreenCount) {
        ComposeIoStates(s, model, image);
        return image;
    }
    const ScreenCoilRecord &screen = s.screens[displayed];
    const ScreenPage &page = model.page(displayed, std::clamp(screen.page, 1, kPagesPerScreen));
    image.text.fill(' ');
    Put(image, 1, page.Line1.view());
    Put(image, 1 + kLcdColumns, page.Line2.view());
    switch (page.Backlight) {
    case kBacklightOn:
        image.backlight = true;
        break;
    case kBacklightFlash:
        image.backlight = s.display.flashPhase;
        break;
    case kBacklightAux48:
        image.backlight = s.auxiliaries[kAux48].value;
        break;
    default:
        image.backlight = false;
        break;
    }
    if (page.ParamType != 0) {
        const std::int64_t position = (std::int64_t(page.Row) - 1) * kLcdColumns + page.Column;
        if (position >= INT32_MIN / 2 && position <= kLcdCharacters) {
            Put(image, int(position), EmbeddedValue(s, model, page, now));
        }
    }
    return image;
}

std::string LcdCaption(int displayed, bool english)
{
    if (displayed < 0) {
        return std::string(MessageText(MessageId::kIoStatesScreen, english));
    }
    if (displayed == 0) {
        return std::string(MessageText(MessageId::kWelcomeScreen, english));
    }
    return ActiveScreenText(displayed, english);
}

} // namespace ziru
