// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/image/image_blocks.h"
#include "device/image/memory_map.h"
#include "lcd/lcd_char_set.h"
#include "lcd/lcd_composition.h"

namespace ziru::image_blocks {

namespace {

using namespace image_map;

// Builds the screen part of the program image: the welcome screen (screen 0) and the runtime
// screens' page flags, durations, loop counts, display settings, texts and five-byte value
// descriptors. BuildScreens runs the flag, text and descriptor stores in that order on one
// ImageWriter. StoreLcdLines and LcdPosition are also used by the menus, and
// BuildIoAndTimerSettings writes the input filters, counter directions and timer unit bytes.
constexpr int kRuntimeScreens = kRuntimeScreenCount;

FieldName PageField(int screen, int page, std::string_view field)
{
    return {"Scr", screen, "Page", page, field};
}

// The format code by which the relay shows the value embedded in a screen page; -1
// after a range error.
int ScreenFormatCode(const ProjectModel &model, const ScreenPage &page, int screen, int pageNo,
                     ImageWriter &out)
{
    const std::int32_t type = page.ParamType;
    const std::int32_t number = page.ParamNo;
    const FieldName numberField = PageField(screen, pageNo, "ParamNo");
    // The type is checked before any lookup; a failure returns -1, so StoreDescriptors leaves the
    // format byte unwritten.
    if (!out.Check(type, field_range::kScreenValueType, PageField(screen, pageNo, "ParamType"))) {
        return -1;
    }
    if (type >= 1 && type <= 5) {
        // Types 1..5 all take their code from the named timer's time unit.
        return TimerFormatCode(model, number, numberField, out);
    }
    if (type >= 6 && type <= 9) {
        return 7;
    }
    switch (type) {
    case 16:
        return 8;
    case 17:
    case 18: {
        const int format = AnalogLcdFormat(
            model, type == 17 ? AnalogFormatField::InputLcd : AnalogFormatField::ComparatorPreset,
            number, numberField, out);
        // Format values start at base 9, so format 2 gives 11.
        return format < 0 ? -1 : 9 + format;
    }
    case 19:
        return 12;
    case 20:
        return 13;
    default:
        return 0; // 0 and 10..15
    }
}

void StoreFlagsAndDurations(const ProjectModel &model, ImageWriter &out)
{
    for (int p = 1; p <= kPagesPerScreen; ++p) {
        const ScreenPage &page = model.page(0, p);
        // The welcome pages have their own tables, with one byte per page.
        out.Byte(kWelcomeActive + std::size_t(p - 1), page.Active, PageField(0, p, "Active"));
        out.Byte(kWelcomeDuration + std::size_t(p - 1), page.Duration,
                 PageField(0, p, "Duration"));
    }
    for (int s = 1; s <= kRuntimeScreens; ++s) {
        for (int p = 1; p <= kPagesPerScreen; ++p) {
            const ScreenPage &page = model.page(s, p);
            // The slot 4*s+p puts screen 1, page 1 at slot 5 and screen 2, page 3 at slot 11.
            const std::size_t slot = std::size_t(4 * s + p);
            out.Byte(kScreenActive + slot, page.Active, PageField(s, p, "Active"));
            out.Byte(kScreenDuration + slot, page.Duration, PageField(s, p, "Duration"));
        }
    }
    for (int s = 1; s <= kRuntimeScreens; ++s) {
        // The loop count is taken only from page 1 of each screen.
        out.Byte(kScreenLoops + std::size_t(s - 1), model.page(s, 1).Loops,
                 PageField(s, 1, "Loops"));
    }
    out.Byte(kScreenSettings, model.Display.FlashOnTime, {"Display", -1, "FlashOnTime"});
    out.Byte(kScreenSettings + 1, model.Display.FlashOffTime, {"Display", -1, "FlashOffTime"});
    out.Byte(kScreenSettings + 2, model.Display.IOScreenBacklight,
             {"Display", -1, "IOScreenBacklight"});
}

void StoreTexts(const ProjectModel &model, ImageWriter &out)
{
    for (int p = 1; p <= kPagesPerScreen; ++p) {
        const ScreenPage &page = model.page(0, p);
        StoreLcdLines(out, kWelcomeTexts + std::size_t(p - 1) * 32, page.Line1, page.Line2);
    }
    for (int p = 1; p <= kPagesPerScreen; ++p) {
        // Texts are laid out page-major: each page's block is kScreenPageTextBytes long and holds
        // 32 bytes per screen.
        for (int s = 1; s <= kRuntimeScreens; ++s) {
            const ScreenPage &page = model.page(s, p);
            StoreLcdLines(out,
                          kScreenTexts + std::size_t(p - 1) * kScreenPageTextBytes +
                              std::size_t(s - 1) * 32,
                          page.Line1, page.Line2);
        }
    }
}

// Backlight, type, number − 1, position and format code of each page's value.
void StoreDescriptors(const ProjectModel &model, ImageWriter &out)
{
    for (int p = 1; p <= kPagesPerScreen; ++p) {
        // Stops once the writer has failed, so no descriptor after the first range error is
        // written.
        for (int s = 1; s <= kRuntimeScreens && !out.failed(); ++s) {
            const ScreenPage &page = model.page(s, p);
            // Descriptors are also page-major, with five bytes per screen.
            const std::size_t at = kScreenDescriptors +
                                   std::size_t(p - 1) * kScreenPageDescriptorBytes +
                                   std::size_t(s - 1) * 5;
            out.Byte(at, page.Backlight, PageField(s, p, "Backlight"));
            out.Byte(at + 1, page.ParamType, PageField(s, p, "ParamType"));
            out.Byte(at + 2, page.ParamNo, PageField(s, p, "ParamNo"), -1);
            out.Byte(at + 3, LcdPosition(page.Row, page.Column), PageField(s, p, "Row/Column"));
            const int format = ScreenFormatCode(model, page, s, p, out);
            if (format >= 0) {
                out.Raw(at + 4, std::uint8_t(format));
            }
        }
    }
}

} // namespace

void StoreLcdLines(ImageWriter &out, std::size_t offset, const LcdText &line1,
                   const LcdText &line2)
{
    // The second line starts kLcdLineLength bytes after the first.
    out.RawBytes(offset, ConvertLcdText(line1.view()));
    out.RawBytes(offset + kLcdLineLength, ConvertLcdText(line2.view()));
}

std::int64_t LcdPosition(std::int32_t row, std::int32_t column)
{
    // The stored position is one less than LcdValuePosition's result.
    return LcdValuePosition(row, column) - 1;
}

void BuildIoAndTimerSettings(const ProjectModel &model, ImageWriter &out)
{
    for (int i = 0; i < 28; ++i) {
        // Each of the 28 inputs takes two bytes: the on filter, then the off filter.
        out.Raw(kDInFilters + std::size_t(i) * 2, model.DiscreteInputs[i].FilterOn);
        out.Raw(kDInFilters + std::size_t(i) * 2 + 1, model.DiscreteInputs[i].FilterOff);
    }
    for (int i = 0; i < 32; ++i) {
        // Only CounterType 1 sets bit i + 1; other types leave it clear.
        if (model.Counters[i].CounterType == 1) {
            out.SetBit(kCounterDown, i + 1);
        }
    }
    for (int i = 0; i < 32; ++i) {
        const TimerRecord &timer = model.Timers[i];
        // Each timer takes two bytes: its unit, then its function.
        out.Byte(kTimerUnits + std::size_t(i) * 2, timer.TimeUnit, {"Tmr", i + 1, "TimeUnit"});
        out.Byte(kTimerUnits + std::size_t(i) * 2 + 1, timer.TimerFunction,
                 {"Tmr", i + 1, "TimerFunction"});
    }
}

void BuildScreens(const ProjectModel &model, ImageWriter &out)
{
    StoreFlagsAndDurations(model, out);
    StoreTexts(model, out);
    StoreDescriptors(model, out);
}

} // namespace ziru::image_blocks
