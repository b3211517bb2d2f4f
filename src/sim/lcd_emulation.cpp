// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/lcd_emulation.h"

#include "messages/composed_messages.h"
#include "messages/message_table.h"

#include <algorithm>

namespace ziru {

namespace {

// The last auxiliary. Its value lights the backlight for pages in mode kBacklightAux48 and for the
// I/O states screen in mode 2.
constexpr int kAux48 = kAuxiliaries - 1;

// Values of a page's Backlight field. ComposeLcd treats any value not named here as off.
enum Backlight : std::int32_t {
    kBacklightOff = 0,
    kBacklightOn,
    kBacklightFlash,
    kBacklightAux48
};

// Keeps every flash phase at least one tick long, even when the project gives zero or a negative
// time. QuietDisplayTicks returns 0 whenever flashCountdown is below 1.
std::int32_t FlashTime(std::int32_t ticks)
{
    return std::max(ticks, 1);
}

// Called when a page's countdown reaches zero. A negative duration becomes 0, and a 0 countdown is
// never counted again, so that page is never left. Only a return to page 1 ends the welcome screen
// or uses up a loop. With loops 2, the first return leaves 1; the second clears the screen's
// display flag and its coil.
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
    // The I/O states screen (-1) now shows. LcdTick then moves it to the highest active screen, if
    // there is one.
    if (n == 0 && s.display.displayed == 0) {
        s.display.displayed = -1;
    }
    // Loops at 0 are never decremented, so such a screen cycles until something else clears it.
    if (screen.loops != 0 && --screen.loops == 0) {
        screen.display = 0;
        screen.coil.value = 0;
    }
}

// I/O states screen layout: 'I' then 14 inputs at 1..14, 'Q' at 16, then 10 outputs at 17..26,
// with 'X' for on and '0' for off.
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
    PutLcdText(image, 28, " run ");
    // The asterisk moves once per half second. Divider counts 10..6 put it at 31 and counts 5..1
    // put it at 15.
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

// A page only counts if it is active; otherwise paging falls back to page 1, so active pages after
// an inactive one are never reached. Example: pages 1, 2 and 4 active, 3 inactive gives 1, 2, 1,
// 2. Page 1 is returned whatever its own Active flag.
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
    // Ten 100 ms ticks make one second.
    display.secondDivider = 10;
    display.flashCountdown = FlashTime(settings.FlashOnTime);
    display.flashPhase = 1;
}

int HighestActiveScreen(const SimulationState &state)
{
    // Stops at 1, so the welcome screen 0 is never chosen here.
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
    // The flash toggles on every tick, whether or not the second ends.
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
        // Page turns come before the displayed screen is chosen below. A loop that clears a
        // screen's flag this tick therefore hides that screen in the same tick.
        for (int n = 0; n < kScreenCount; ++n) {
            ScreenCoilRecord &screen = s.screens[n];
            if (screen.countdown != 0 && --screen.countdown == 0) {
                AdvancePage(s, model, n);
            }
        }
    }
    // The welcome screen keeps the display until AdvancePage ends it at the end of its cycle.
    if (d.displayed != 0) {
        d.displayed = HighestActiveScreen(s);
    }
}

WallClockTime SimulatedWallClock(const SimulatedClock &clock)
{
    // minute counts minutes of the day and subMinute counts ticks within the minute. Example:
    // minute 754, subMinute 235 gives 12:34 and 23.
    return {clock.year,        clock.month,       clock.day,
            clock.minute / 60, clock.minute % 60, clock.subMinute / 10};
}

LcdLiveValues LiveLcdValues(const SimulationState &s, const WallClockTime &now)
{
    LcdLiveValues values;
    for (int n = 0; n < kTimers; ++n) {
        values.timerRemaining[std::size_t(n)] = s.timers[n].remaining;
    }
    for (int n = 0; n < kCounters; ++n) {
        values.counterCount[std::size_t(n)] = s.counters[n].count;
    }
    for (int m = 0; m < 2; ++m) {
        values.machineState[std::size_t(m)] = s.machines[m].state;
        values.machineRemaining[std::size_t(m)] = s.machines[m].remaining;
    }
    for (int n = 0; n < kPtcInputs; ++n) {
        values.ptc[std::size_t(n)] = s.ptc[n];
    }
    for (int n = 0; n < kAnalogInputs; ++n) {
        values.analogInput[std::size_t(n)] = s.analogInput[n];
    }
    values.now = now;
    return values;
}

LcdImage ComposeLcd(const SimulationState &s, const ProjectModel &model, const WallClockTime &now)
{
    const int displayed = s.display.displayed;
    // -1, or any index outside the screens, shows the I/O states screen.
    if (displayed < 0 || displayed >= kScreenCount) {
        LcdImage image;
        ComposeIoStates(s, model, image);
        return image;
    }
    const ScreenCoilRecord &screen = s.screens[displayed];
    // The clamp keeps a page index outside 1..kPagesPerScreen from reading outside the screen's
    // pages.
    const ScreenPage &page = model.page(displayed, std::clamp(screen.page, 1, kPagesPerScreen));
    const std::string value =
        page.ParamType != 0
            ? EmbeddedValueText(model, page.ParamType, page.ParamNo, LiveLcdValues(s, now))
            : std::string();
    LcdImage image = ComposePageText(page, value);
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
