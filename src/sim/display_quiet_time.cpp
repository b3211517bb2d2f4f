// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/lcd_emulation.h"

#include <algorithm>

// Skipping quiet time on the LCD: the flash, the one-second divider and the pages of
// the screens count without changing what the program reads. A page turn matters only
// when it ends a loop of a timed screen or the welcome screen's cycle; every other turn
// is walked through by arithmetic, the displayed screen's turns restarting the flash.
namespace ziru {

namespace {

constexpr std::int64_t kNever = INT64_MAX;
constexpr int kTicksPerSecond = 10;

std::int32_t PageSeconds(const ProjectModel &model, int screen, int page)
{
    return std::max<std::int32_t>(model.page(screen, page).Duration, 0);
}

// Whether a turn to page 1 of this screen changes more than its page.
bool LoopEndMatters(const SimulationState &s, int n)
{
    return s.screens[n].loops != 0 || (n == 0 && s.display.displayed == 0);
}

// Seconds (one-second divider periods) until the screen turns to page 1; kNever when a
// page that is never left comes first.
std::int64_t SecondsToLoopEnd(const ProjectModel &model, int n, const ScreenCoilRecord &screen)
{
    std::int64_t seconds = screen.countdown;
    int page = screen.page;
    for (int turns = 0; turns < kPagesPerScreen; ++turns) {
        page = NextScreenPage(model, n, page);
        if (page == 1) {
            return seconds;
        }
        const std::int32_t duration = PageSeconds(model, n, page);
        if (duration == 0) {
            return kNever;
        }
        seconds += duration;
    }
    return kNever;
}

// Seconds of one cycle of the screen's pages from page 1 back to page 1; 0 when the
// cycle holds a page that is never left.
std::int64_t CycleSeconds(const ProjectModel &model, int n)
{
    std::int64_t seconds = 0;
    int page = 1;
    do {
        const std::int32_t duration = PageSeconds(model, n, page);
        if (duration == 0) {
            return 0;
        }
        seconds += duration;
        page = NextScreenPage(model, n, page);
    } while (page != 1);
    return seconds;
}

// Walks the screen's pages through `seconds` one-second periods; returns the period
// (1..seconds) of its last page turn, 0 when it turned no page.
std::int64_t WalkPages(const ProjectModel &model, int n, ScreenCoilRecord &screen,
                       std::int64_t seconds)
{
    if (screen.countdown == 0) {
        return 0;
    }
    if (seconds < screen.countdown) {
        screen.countdown -= std::int32_t(seconds);
        return 0;
    }
    std::int64_t at = screen.countdown; // the period of the turn being made
    bool cycled = false;
    for (;;) {
        screen.page = NextScreenPage(model, n, screen.page);
        const std::int32_t duration = PageSeconds(model, n, screen.page);
        if (duration == 0 || at + duration > seconds) {
            screen.countdown = duration == 0 ? 0 : std::int32_t(duration - (seconds - at));
            return at;
        }
        if (screen.page == 1 && !cycled) {
            // Whole cycles from page 1 come back to page 1.
            cycled = true;
            const std::int64_t cycle = CycleSeconds(model, n);
            if (cycle > 0) {
                at += (seconds - at) / cycle * cycle;
                if (at + duration > seconds) {
                    screen.countdown = std::int32_t(duration - (seconds - at));
                    return at;
                }
            }
        }
        at += duration;
    }
}

// The flash after `ticks` ticks.
void AdvanceFlash(DisplayState &d, const ScreenSettings &settings, std::int64_t ticks)
{
    if (ticks >= d.flashCountdown) {
        ticks -= d.flashCountdown;
        d.flashPhase = !d.flashPhase;
        d.flashCountdown = FlashPhaseTicks(settings, d.flashPhase);
        // From the start of a phase, a whole ON and OFF period comes back to it.
        ticks %= std::int64_t(FlashPhaseTicks(settings, true)) + FlashPhaseTicks(settings, false);
        while (ticks >= d.flashCountdown) {
            ticks -= d.flashCountdown;
            d.flashPhase = !d.flashPhase;
            d.flashCountdown = FlashPhaseTicks(settings, d.flashPhase);
        }
    }
    d.flashCountdown -= std::int32_t(ticks);
}

} // namespace

std::int64_t QuietDisplayTicks(const SimulationState &s, const ProjectModel &model)
{
    const DisplayState &d = s.display;
    if (d.flashCountdown < 1 || d.secondDivider < 1 || d.secondDivider > kTicksPerSecond) {
        return 0;
    }
    if (d.displayed != 0 && d.displayed != HighestActiveScreen(s)) {
        return 0;
    }
    std::int64_t quiet = kNever;
    for (int n = 0; n < kScreenCount; ++n) {
        const ScreenCoilRecord &screen = s.screens[n];
        if (screen.countdown < 0 || screen.page < 1 || screen.page > kPagesPerScreen) {
            return 0;
        }
        if (screen.countdown == 0 || !LoopEndMatters(s, n)) {
            continue;
        }
        const std::int64_t seconds = SecondsToLoopEnd(model, n, screen);
        if (seconds != kNever) {
            // The loop ends on the tick that ends that many one-second periods.
            quiet = std::min(quiet, d.secondDivider + (seconds - 1) * kTicksPerSecond - 1);
        }
    }
    return quiet;
}

void SkipDisplayTicks(SimulationState &s, const ProjectModel &model, std::int64_t ticks)
{
    if (ticks <= 0) {
        return;
    }
    DisplayState &d = s.display;
    const std::int64_t divider = d.secondDivider;
    std::int64_t seconds = 0;
    if (ticks < divider) {
        d.secondDivider = std::int32_t(divider - ticks);
    } else {
        seconds = 1 + (ticks - divider) / kTicksPerSecond;
        d.secondDivider = std::int32_t(kTicksPerSecond - (ticks - divider) % kTicksPerSecond);
    }
    // The tick of the displayed screen's last page turn, which restarts the flash.
    std::int64_t restart = 0;
    for (int n = 0; n < kScreenCount; ++n) {
        const std::int64_t turn = WalkPages(model, n, s.screens[n], seconds);
        if (turn != 0 && n == d.displayed) {
            restart = divider + (turn - 1) * kTicksPerSecond;
        }
    }
    if (restart != 0) {
        d.flashCountdown = FlashPhaseTicks(model.Display, true);
        d.flashPhase = 1;
    }
    AdvanceFlash(d, model.Display, ticks - restart);
}

} // namespace ziru
