// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/screen_design.h"

#include "messages/message_table.h"
#include "model/field_catalogue.h"
#include "model/text_codec.h"
#include "params/lcd_value_types.h"

#include <algorithm>

namespace ziru {

namespace {

std::string Utf8(std::string_view english, std::string_view turkish, bool inEnglish)
{
    return std::string(inEnglish ? english : turkish);
}

std::string Placeholder(const ProjectModel &model, const ScreenPage &page)
{
    return ScreenPlaceholder(model, page.ParamType, page.ParamNo);
}

// Where the value is drawn: CorrectedValueColumn is given the stored row and column and the
// placeholder's length, so this can differ from page.Column.
std::int32_t ShownColumn(const ProjectModel &model, const ScreenPage &page)
{
    return CorrectedValueColumn(page.Row, page.Column, Placeholder(model, page).size());
}

// Writes the shown column back into the page; it returns true only when the stored column actually
// changed.
bool CorrectPage(ProjectModel &model, ScreenPage &page)
{
    const std::int32_t column = ShownColumn(model, page);
    if (column == page.Column) {
        return false;
    }
    page.Column = column;
    return true;
}

// The text is cut to Text::Capacity before the comparison, so an over-long entry whose cut matches
// the stored text reports Unchanged.
template <class Text> EditResult StoreText(Text &field, std::string_view cp1254)
{
    const std::string_view cut =
        cp1254.substr(0, std::min<std::size_t>(cp1254.size(), std::size_t(Text::Capacity)));
    if (field.view() == cut) {
        return EditResult::Unchanged();
    }
    field.assign(cut);
    return EditResult::Stored();
}

EditResult StoreInt(Int32Le &field, std::int32_t value)
{
    if (field == value) {
        return EditResult::Unchanged();
    }
    field = value;
    return EditResult::Stored();
}

// Clamps to 0 ... 99 before formatting: 7 gives "07", 150 gives "99", and a negative value gives
// "00".
std::string TwoDigits(std::int64_t v)
{
    v = std::clamp<std::int64_t>(v, 0, 99);
    return std::string{char('0' + v / 10), char('0' + v % 10)};
}

} // namespace

const std::vector<TableColumn> &ScreenGridColumns()
{
    static const std::vector<TableColumn> columns = {
        {{"SubScr.No", "Alt Ekr.No"}, 57, ColumnKind::RowName, {}, 0},
        {{"Active", "Aktif"}, 35, ColumnKind::Toggle, {kNoYes[0], kNoYes[1]}, 0},
        {{"Line 1", "1.Satır"}, 135, ColumnKind::Comment, {}, 0},
        {{"Line 2", "2.Satır"}, 135, ColumnKind::Comment, {}, 0},
        {{"Parameter", "Parametre"}, 106, ColumnKind::Choice, ScreenValueTypeNames(), 111},
        {{"Param.No", "Param.No"}, 55, ColumnKind::Choice, {}, 0},
        {{"Row", "Satır"}, 25, ColumnKind::Choice, {}, 0},
        {{"Col.", "Kol."}, 25, ColumnKind::Choice, {}, 0},
        {{"Duration", "Süre"}, 45, ColumnKind::Number, {}, 46},
        {{"B/Light", "Işık"}, 44, ColumnKind::Choice, BacklightNames(), 0},
        {{"Comment", "Notlar"}, 280, ColumnKind::Comment, {}, 281},
    };
    return columns;
}

// The stored Backlight is an index into this list; ScreenCell highlights every choice except index
// 1 (ON).
const std::vector<BilingualText> &BacklightNames()
{
    static const std::vector<BilingualText> names = {
        {"OFF", "Kapalı"}, {"ON", "Açık"}, {"Flashing", "Flaşör"}, {"Aux48", "Aux48"}};
    return names;
}

// The I/O screen list has no Flashing entry, so index 2 here means Aux48, not Flashing.
const std::vector<BilingualText> &IoBacklightNames()
{
    static const std::vector<BilingualText> names = {
        {"OFF", "Kapalı"}, {"ON", "Açık"}, {"Aux48", "Aux48"}};
    return names;
}

// Screens are counted from 0 (screen 0 is the welcome screen), but pages are counted from 1.
bool ValidScreenPage(int screen, int page)
{
    return screen >= 0 && screen < kScreenCount && page >= 1 && page <= kPagesPerScreen;
}

TableCell ScreenCell(const ProjectModel &model, int screen, int page, int column, bool english)
{
    if (!ValidScreenPage(screen, page)) {
        return {};
    }
    const ScreenPage &p = model.page(screen, page);
    // ParamType 0 means the page embeds no value, so Param.No, Row and Col. show "---".
    const bool noValue = p.ParamType == 0;
    switch (column) {
    case kScreenSubScreen:
        return {std::to_string(page), false};
    case kScreenActive:
        return {ItemText({kNoYes[0], kNoYes[1]}, p.Active, english), p.Active == 1};
    case kScreenLine1:
        return {Cp1254ToUtf8(p.Line1.view()), false};
    case kScreenLine2:
        return {Cp1254ToUtf8(p.Line2.view()), false};
    case kScreenParameter:
        return {ItemText(ScreenValueTypeNames(), p.ParamType, english), false};
    case kScreenParamNo:
        // Also "---" when the chosen type has no numbers to pick from.
        return {noValue || ScreenNumberCount(p.ParamType) == 0 ? "---" : std::to_string(p.ParamNo),
                false};
    case kScreenRow:
        return {noValue ? "---" : std::to_string(p.Row), false};
    case kScreenColumn:
        // Shows the corrected column, which may differ from the stored one.
        return {noValue ? "---" : std::to_string(ShownColumn(model, p)), false};
    case kScreenDuration:
        return {std::to_string(p.Duration) + Utf8(" sec.", " san.", english), false};
    case kScreenBacklight:
        return {ItemText(BacklightNames(), p.Backlight, english), p.Backlight != 1};
    case kScreenComment:
        return {Cp1254ToUtf8(p.Comment.view()), false};
    default:
        return {};
    }
}

bool ScreenCellApplies(const ProjectModel &model, int screen, int page, int column)
{
    if (!ValidScreenPage(screen, page)) {
        return false;
    }
    const ScreenPage &p = model.page(screen, page);
    switch (column) {
    case kScreenActive:
    case kScreenLine1:
    case kScreenLine2:
    case kScreenDuration:
    case kScreenComment:
        return true;
    case kScreenParameter:
    case kScreenBacklight:
        return screen != 0;
    case kScreenParamNo:
        return screen != 0 && ScreenNumberCount(p.ParamType) > 0;
    case kScreenRow:
    case kScreenColumn:
        return screen != 0 && p.ParamType != 0;
    default:
        return false;
    }
}

// Returns an empty list for any column that is not a choice. The Param.No list is 1 ... count for
// the page's current type.
std::vector<std::string> ScreenChoiceItems(const ProjectModel &model, int screen, int page,
                                           int column, bool english)
{
    std::vector<std::string> items;
    const auto numbers = [&items](int count) {
        for (int n = 1; n <= count; ++n) {
            items.push_back(std::to_string(n));
        }
    };
    switch (column) {
    case kScreenParameter:
        for (const BilingualText &name : ScreenValueTypeNames()) {
            items.emplace_back(name.in(english));
        }
        break;
    case kScreenParamNo:
        if (ValidScreenPage(screen, page)) {
            numbers(ScreenNumberCount(model.page(screen, page).ParamType));
        }
        break;
    case kScreenRow:
        numbers(kLcdLines);
        break;
    case kScreenColumn:
        numbers(kLcdColumns);
        break;
    case kScreenBacklight:
        for (const BilingualText &name : BacklightNames()) {
            items.emplace_back(name.in(english));
        }
        break;
    default:
        break;
    }
    return items;
}

// Returns a zero-based index into ScreenChoiceItems. ParamNo, Row and Column are stored from 1, so
// they are shifted down by one; ParamType and Backlight are stored as indexes already.
int ScreenChoiceSelected(const ProjectModel &model, int screen, int page, int column)
{
    if (!ValidScreenPage(screen, page)) {
        return -1;
    }
    const ScreenPage &p = model.page(screen, page);
    switch (column) {
    case kScreenParameter:
        return p.ParamType;
    case kScreenParamNo:
        return p.ParamNo - 1;
    case kScreenRow:
        return p.Row - 1;
    case kScreenColumn:
        return p.Column - 1;
    case kScreenBacklight:
        return p.Backlight;
    default:
        return -1;
    }
}

// Active pages always form a run from page 1. Page 1 cannot be switched off. A page can be
// switched on only if the page before it is active. Switching a page off also clears every later
// page: with pages 1-4 active, flipping page 2 leaves only page 1 active.
EditResult FlipScreenActive(ProjectModel &model, int screen, int page)
{
    if (!ValidScreenPage(screen, page)) {
        return EditResult::Ignored();
    }
    ScreenPage &p = model.page(screen, page);
    if (page == 1) {
        return StoreInt(p.Active, 1);
    }
    if (p.Active == 0) {
        if (model.page(screen, page - 1).Active == 0) {
            return EditResult::Ignored();
        }
        p.Active = 1;
        return EditResult::Stored();
    }
    for (int later = page; later <= kPagesPerScreen; ++later) {
        model.page(screen, later).Active = 0;
    }
    return EditResult::Stored();
}

EditResult StoreScreenLine(ProjectModel &model, int screen, int page, int line,
                           std::string_view cp1254)
{
    if (!ValidScreenPage(screen, page) || (line != 1 && line != 2)) {
        return EditResult::Ignored();
    }
    ScreenPage &p = model.page(screen, page);
    // The typed line goes through LcdLineFromTyped first, and then StoreText cuts it to the
    // field's capacity.
    return StoreText(line == 1 ? p.Line1 : p.Line2, LcdLineFromTyped(cp1254));
}

EditResult ChooseScreenItem(ProjectModel &model, int screen, int page, int column, int index)
{
    if (!ScreenCellApplies(model, screen, page, column)) {
        return EditResult::Ignored();
    }
    // Only the length of the list is used, and the English list gives it.
    const int count = int(ScreenChoiceItems(model, screen, page, column, true).size());
    if (index < 0 || index >= count) {
        return EditResult::Ignored();
    }
    ScreenPage &p = model.page(screen, page);
    EditResult result;
    switch (column) {
    case kScreenParameter:
        if (p.ParamType == index) {
            return EditResult::Unchanged();
        }
        p.ParamType = index;
        // ParamNo goes back to 1 because the new type may offer fewer numbers than the old one.
        p.ParamNo = 1;
        result = EditResult::Stored();
        break;
    case kScreenParamNo:
        result = StoreInt(p.ParamNo, index + 1);
        break;
    case kScreenRow:
        result = StoreInt(p.Row, index + 1);
        break;
    case kScreenColumn:
        result = StoreInt(p.Column, index + 1);
        break;
    case kScreenBacklight:
        result = StoreInt(p.Backlight, index);
        break;
    default:
        return EditResult::Ignored();
    }
    // Any choice can change the placeholder's length or position, so the column is corrected
    // afterwards; a correction turns an Unchanged result into Stored.
    if (CorrectPage(model, p)) {
        result = EditResult::Stored();
    }
    return result;
}

EditResult EnterScreenDuration(ProjectModel &model, int screen, int page, std::string_view typed)
{
    if (!ValidScreenPage(screen, page)) {
        return EditResult::Ignored();
    }
    // The range is checked before anything is stored, so a refused entry leaves Duration as it
    // was.
    const std::int32_t seconds = ReadTypedNumber(typed);
    if (!field_range::kScreenDuration.contains(seconds)) {
        return EditResult::Refused(ParamMessage::ScreenDurationRange);
    }
    return StoreInt(model.page(screen, page).Duration, seconds);
}

EditResult StoreScreenComment(ProjectModel &model, int screen, int page, std::string_view cp1254)
{
    if (!ValidScreenPage(screen, page)) {
        return EditResult::Ignored();
    }
    return StoreText(model.page(screen, page).Comment, cp1254);
}

bool CorrectScreenColumns(ProjectModel &model, int screen)
{
    bool changed = false;
    for (int page = 1; page <= kPagesPerScreen && ValidScreenPage(screen, page); ++page) {
        // CorrectPage is called before `|| changed`, so every page is corrected even after an
        // earlier page has changed.
        changed = CorrectPage(model, model.page(screen, page)) || changed;
    }
    return changed;
}

// The entry is in tenths of a second; `on` picks the on time or the off time.
EditResult EnterFlashTime(ProjectModel &model, bool on, std::string_view typed)
{
    const std::int32_t tenths = ReadTypedNumber(typed);
    if (!field_range::kFlashTime.contains(tenths)) {
        return EditResult::Refused(ParamMessage::FlashTimeRange);
    }
    return StoreInt(on ? model.Display.FlashOnTime : model.Display.FlashOffTime, tenths);
}

// Formats tenths as seconds after clamping to 0 ... 99: 25 gives "2.5", and the largest is "9.9".
std::string FlashTimeText(std::int32_t tenths)
{
    tenths = std::clamp<std::int32_t>(tenths, 0, 99);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

EditResult ChooseIoScreenBacklight(ProjectModel &model, int item)
{
    if (item < 0 || item >= int(IoBacklightNames().size())) {
        return EditResult::Ignored();
    }
    return StoreInt(model.Display.IOScreenBacklight, item);
}

// The LC flag, ladder comment and loops live on page 1 of screens 1 and above; the welcome screen
// has none of them.
EditResult ChooseScreenLadderCommentFlag(ProjectModel &model, int screen, int item)
{
    if (screen < 1 || screen >= kScreenCount || item < 0 || item > 1) {
        return EditResult::Ignored();
    }
    return StoreInt(model.page(screen, 1).LC, item);
}

EditResult StoreScreenLadderComment(ProjectModel &model, int screen, std::string_view cp1254)
{
    if (screen < 1 || screen >= kScreenCount) {
        return EditResult::Ignored();
    }
    ScreenPage &p = model.page(screen, 1);
    EditResult result = StoreText(p.LadderComment, cp1254);
    // LC follows the text: set to 1 when the comment is non-empty and to 0 when it is empty. The
    // result is Stored if either the text or the flag changed.
    if (StoreInt(p.LC, p.LadderComment.empty() ? 0 : 1).status == EditStatus::Stored) {
        result = EditResult::Stored();
    }
    return result;
}

EditResult EnterScreenLoops(ProjectModel &model, int screen, std::string_view typed)
{
    if (screen < 1 || screen >= kScreenCount) {
        return EditResult::Ignored();
    }
    const std::int32_t loops = ReadTypedNumber(typed);
    if (!field_range::kScreenLoops.contains(loops)) {
        return EditResult::Refused(ParamMessage::LoopsRange);
    }
    return StoreInt(model.page(screen, 1).Loops, loops);
}

// Counts the run of active pages from page 1 and stops at the first inactive page.
int ChainedActivePages(const ProjectModel &model, int screen)
{
    int pages = 0;
    while (pages < kPagesPerScreen && ValidScreenPage(screen, pages + 1) &&
           model.page(screen, pages + 1).Active == 1) {
        ++pages;
    }
    return pages;
}

std::int64_t ScreenTotalSeconds(const ProjectModel &model, int screen)
{
    if (!ValidScreenPage(screen, 1)) {
        return 0;
    }
    std::int64_t cycle = model.page(screen, 1).Duration;
    // Page 1 is always counted, then pages 2 onwards while they stay active. With durations 5 and
    // 10, page 3 inactive and 3 loops, the total is 3 × 15 = 45 seconds.
    for (int page = 2; page <= kPagesPerScreen && model.page(screen, page).Active == 1; ++page) {
        cycle += model.page(screen, page).Duration;
    }
    // The welcome screen plays once; other screens repeat their cycle Loops times.
    const std::int64_t loops = screen == 0 ? 1 : std::int64_t(model.page(screen, 1).Loops);
    return loops * cycle;
}

std::string TotalDurationText(const ProjectModel &model, int screen, bool english)
{
    const std::int64_t total = std::max<std::int64_t>(ScreenTotalSeconds(model, screen), 0);
    // Minutes keep two digits up to 99 and grow beyond that: 45 s gives "00:45", and 6005 s gives
    // "100:05".
    const std::string minutes =
        total / 60 > 99 ? std::to_string(total / 60) : TwoDigits(total / 60);
    const std::string time = minutes + ":" + TwoDigits(total % 60);
    return english ? "Total Duration: " + time + " min:sec" : "Toplam Süre: " + time + " dak:san";
}

std::string SelectedScreenText(int screen, int page, bool english)
{
    std::string text = screen == 0
                           ? std::string(MessageText(MessageId::kWelcomeScreen, english))
                           : std::string(MessageText(MessageId::kScreenNo, english)) +
                                 std::to_string(screen) + "  -  Scr" + std::to_string(screen);
    // A page below 1 leaves out the sub-screen part.
    if (page >= 1) {
        text += "    -    " + std::to_string(page) +
                std::string(MessageText(MessageId::kSubScreen, english));
    }
    return text;
}

LcdPreview ScreenPreview(const ProjectModel &model, int screen, int page,
                         const LcdLiveValues *values)
{
    if (!ValidScreenPage(screen, page)) {
        // An invalid screen or page gives an empty preview.
        return PreviewLcd({}, {}, 0, {});
    }
    const ScreenPage &p = model.page(screen, page);
    std::string value;
    if (p.ParamType != 0) {
        // With live values, the embedded value shows their current text; without them, it shows
        // the placeholder. ParamType 0 leaves the value empty.
        value = values ? EmbeddedValueText(model, p.ParamType, p.ParamNo, *values)
                       : Placeholder(model, p);
    }
    return PreviewLcd(p.Line1.view(), p.Line2.view(),
                      LcdValuePosition(p.Row, ShownColumn(model, p)), value);
}

} // namespace ziru
