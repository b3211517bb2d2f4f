// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/designer_text.h"

#include "messages/message_table.h"
#include "model/text_codec.h"
#include "params/menu_design.h"
#include "params/screen_design.h"

namespace ziru {

namespace {

std::string Header(const std::vector<TableColumn> &columns, bool english)
{
    std::string line;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        line += (c == 0 ? "" : "\t") + std::string(columns[c].header.in(english));
    }
    return line + "\n";
}

template <class CellOf> std::string Row(int columns, CellOf cell)
{
    std::string line;
    // The column count comes from the caller's constant, not from the header's vector, so each row
    // and its header line must agree by construction.
    for (int c = 0; c < columns; ++c) {
        line += (c == 0 ? "" : "\t") + cell(c).text;
    }
    return line + "\n";
}

// The two lines between bars, then the characters the relay shows differently.
std::string PreviewLines(const std::string &label, const LcdPreview &preview, bool english)
{
    // The second line is indented by the label's width so both bars line up; for example, label "2
    // " indents by two blanks. Each character loss follows on its own line, indented two blanks
    // further.
    const std::string indent(label.size(), ' ');
    std::string text = label + "|" + Cp1254ToUtf8(preview.image.line(1)) + "|\n" + indent + "|" +
                       Cp1254ToUtf8(preview.image.line(2)) + "|\n";
    for (const LcdCharacterLoss &loss : preview.losses) {
        text += indent + "  " + LcdLossText(loss, english) + "\n";
    }
    return text;
}

std::string ScreenText(const ProjectModel &model, int screen, bool english)
{
    std::string text = "== " + SelectedScreenText(screen, 0, english) + "\n";
    text += Header(ScreenGridColumns(), english);
    for (int page = 1; page <= kPagesPerScreen; ++page) {
        text += Row(kScreenColumnCount,
                    [&](int c) { return ScreenCell(model, screen, page, c, english); });
    }
    // Screen 0 is the welcome screen: it shows the flash times and I/O screen backlight instead of
    // the loops and ladder comment.
    if (screen == 0) {
        text += std::string(MessageText(MessageId::kFlashingOnTime, english)) + " " +
                FlashTimeText(model.Display.FlashOnTime) + "\n";
        text += std::string(MessageText(MessageId::kFlashingOffTime, english)) + " " +
                FlashTimeText(model.Display.FlashOffTime) + "\n";
        text += std::string(MessageText(MessageId::kIoScreenBacklight, english)) + ": " +
                ItemText(IoBacklightNames(), model.Display.IOScreenBacklight, english) + "\n";
    } else {
        // A screen's loops, LC and ladder comment are all read from page 1.
        const ScreenPage &first = model.page(screen, 1);
        text += std::string(MessageText(MessageId::kNumberOfLoops, english)) + ": " +
                std::to_string(first.Loops) + "\t" + TotalDurationText(model, screen, english) +
                "\n";
        text += std::string(MessageText(MessageId::kScreenLadderComment, english)) + ": " +
                std::string(kNoYesPresent[first.LC == 1 ? 1 : 0].in(english)) + "\t" +
                Cp1254ToUtf8(first.LadderComment.view()) + "\n";
    }
    for (int page = 1; page <= kPagesPerScreen; ++page) {
        text +=
            PreviewLines(std::to_string(page) + " ", ScreenPreview(model, screen, page), english);
    }
    return text;
}

} // namespace

std::string ScreensText(const ProjectModel &model, bool english, int only)
{
    std::string text;
    for (int screen = 0; screen < kScreenCount; ++screen) {
        // Any negative `only` shows every screen; a value outside 0..kScreenCount - 1 gives an
        // empty text.
        if (only < 0 || only == screen) {
            text += ScreenText(model, screen, english);
        }
    }
    return text;
}

std::string MenusText(const ProjectModel &model, bool english)
{
    std::string text;
    for (int level = 1; level <= kMenuLevels; ++level) {
        // Each level prints its name, then its password header and single row, then the item
        // header and one row per item.
        text += "== " + std::string(MenuLevelName(level).in(english)) + "\n";
        text += Header(PasswordGridColumns(), english);
        text += Row(kPasswordColumnCount,
                    [&](int c) { return PasswordCell(model, level, c, english); });
        text += Header(MenuGridColumns(), english);
        for (int item = 1; item <= kMenuItemsPerLevel; ++item) {
            text += Row(kMenuColumnCount,
                        [&](int c) { return MenuCell(model, level, item, c, english); });
        }
    }
    return text;
}

} // namespace ziru
