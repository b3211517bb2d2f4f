// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/place_texts.h"

#include "messages/bilingual_text.h"
#include "model/ladder_declarations.h"
#include "model/operands.h"

#include <array>

namespace ziru {

namespace {

// Copies the chosen spelling into an owned string, so callers can join the pieces with + in either
// language.
std::string Say(bool english, std::string_view en, std::string_view tr)
{
    return std::string(english ? en : tr);
}

// Short names of the contact variants, as a reader of the diagram says them.
constexpr std::array<BilingualText, 4> kVariantShort{{
    {"NO", "NA"},
    {"NC", "NK"},
    {"rising edge", "yükselen kenar"},
    {"falling edge", "düşen kenar"},
}};

// The fallback spelling when no named text fits a cell: kind, index and variant in that order. A
// cell of kind 2, index 0, variant 5 gives "(2, 0, 5)".
std::string Numbers(const LadderCell &cell)
{
    return "(" + std::to_string(cell.Kind.get()) + ", " + std::to_string(cell.Index.get()) + ", " +
           std::to_string(cell.Variant.get()) + ")";
}

} // namespace

std::string LineText(int line, bool english)
{
    return Say(english, "line ", "satır ") + std::to_string(line);
}

std::string ContactPlaceText(int line, int column, bool english)
{
    return LineText(line, english) + Say(english, ", column ", ", sütun ") +
           std::to_string(column);
}

std::string ScreenPageText(int screen, int page, bool english)
{
    // Only screen 0 has no number in its name. ScreenPageText(0, 2, true) gives "welcome screen
    // page 2", and ScreenPageText(5, 2, true) gives "screen 5 page 2".
    const std::string name = screen == 0
                                 ? Say(english, "welcome screen", "karşılama ekranı")
                                 : Say(english, "screen ", "ekran ") + std::to_string(screen);
    return name + Say(english, " page ", " sayfa ") + std::to_string(page);
}

std::string MenuItemText(int level, int item, bool english)
{
    return Say(english, "menu level ", "menü seviye ") + std::to_string(level) +
           Say(english, " item ", " satır ") + std::to_string(item);
}

std::string MenuPasswordText(int level, bool english)
{
    return Say(english, "menu level ", "menü seviye ") + std::to_string(level) +
           Say(english, " password", " şifresi");
}

std::string StateText(int machine, int state, bool english)
{
    // Every machine number other than 0 is named SmB.
    return std::string(machine == 0 ? "SmA" : "SmB") + Say(english, " state ", " durum ") +
           std::to_string(state);
}

std::string ContactCellText(const LadderCell &cell, bool english)
{
    switch (cell.Kind.get()) {
    case kEmpty:
        // A kind-0 cell reads as empty only when its index and variant are also 0. Leftover
        // numbers are shown, not hidden.
        return cell.Index == 0 && cell.Variant == 0 ? Say(english, "empty", "boş") : Numbers(cell);
    case kWire:
        return Say(english, "link", "bağlantı");
    case kInverter:
        return Say(english, "inverter", "değil");
    default:
        break;
    }
    const std::int32_t kind = cell.Kind;
    const std::int32_t variant = cell.Variant;
    // Each part is checked against the operand catalogue before a text is built, so the variant is
    // in 0..3 when it indexes kVariantShort. Index 0, an index above the kind's limit, or variant
    // 4 all fall back to Numbers.
    if (!IsContactKind(kind) || cell.Index < 1 || cell.Index > ContactIndexLimit(kind) ||
        variant < 0 || variant >= int(kVariantShort.size())) {
        return Numbers(cell);
    }
    return ContactText(cell.Index, kind) + " " +
           std::string(kVariantShort[std::size_t(variant)].in(english));
}

std::string CoilCellText(const LadderCell &cell, bool english)
{
    const std::int32_t kind = cell.Kind;
    if (kind == kEmpty) {
        return cell.Index == 0 && cell.Variant == 0 ? Say(english, "empty", "boş") : Numbers(cell);
    }
    if (!IsCoilKind(kind) || cell.Index < 1 || cell.Index > CoilIndexLimit(kind)) {
        return Numbers(cell);
    }
    std::string text = CoilText(cell.Index, kind);
    // When a type has no caption, variant 0 adds nothing and any other variant appends the cell's
    // numbers after the coil text.
    const std::string_view type = CoilTypeCaption(kind, cell.Variant).in(english);
    if (!type.empty()) {
        text += " " + std::string(type);
    } else if (cell.Variant != 0) {
        text += " " + Numbers(cell);
    }
    return text;
}

std::string LinkCodeText(std::int32_t code, bool english)
{
    if (code == 0) {
        return Say(english, "none", "yok");
    }
    // Only codes 1..11 are broken into sides. Negative and larger codes are shown in brackets, so
    // 12 gives "(12)".
    if (code < 0 || code > 11) {
        return "(" + std::to_string(code) + ")";
    }
    // The letters are always appended in the order L, R, U, D, whichever of them the link_sides
    // tests report.
    std::string sides;
    if (link_sides::JoinsLeft(code)) {
        sides += 'L';
    }
    if (link_sides::JoinsRight(code)) {
        sides += 'R';
    }
    if (link_sides::JoinsUp(code)) {
        sides += 'U';
    }
    if (link_sides::JoinsDown(code)) {
        sides += 'D';
    }
    return sides;
}

} // namespace ziru
