// SPDX-License-Identifier: GPL-3.0-or-later
#include "rich_example.h"

#include "random_source.h"

#include "check/syntax_check.h"
#include "messages/user_prompt.h"
#include "model/ladder_declarations.h"
#include "model/operands.h"
#include "model/text_codec.h"
#include "params/menu_design.h"
#include "params/param_tables.h"
#include "params/screen_design.h"
#include "params/table_registry.h"

#include <string>
#include <vector>

namespace ziru::monkey {

namespace {

// These values go into model.link per column and line. The pair 2 (upper line) and 10 (lower line)
// in one column joins two lines into one rung, as BuildLadder does at its end.
constexpr std::int32_t kLinkThrough = 1;       // joins left and right
constexpr std::int32_t kLinkBranchTop = 2;     // left, right and down
constexpr std::int32_t kLinkBranchBottom = 10; // left and up

// Texts in both languages' characters, one of them with characters the relay shows
// differently (Ö, İ) and a degree sign typed as a double quote.
const std::vector<std::string> kSampleTexts = {
    "Pompa 1", "Fırın ısıtıcı", "ÇIKIŞ Ğ Ş Ü Ö İ", "Motor start", "Seviye \"C", "Alarm!",
};

// `kind` is the operand kind, `index` its number, and `type` the coil type. Coils of state
// machines and timer ticks store 0 as the type.
struct Coil
{
    std::int32_t kind, index, type;
};

// Coils that the usage rules allow together: each operand's coil types at most once, a
// level coil alone, a SET latch with a RESET pulse.
std::vector<Coil> CoilList()
{
    // Order matters here. BuildLadder takes the coils in list order, one per contact line, and
    // stops adding lines when the list runs out.
    std::vector<Coil> coils;
    for (int i = 1; i <= 8; ++i) {
        coils.push_back({kDQ, i, kCoilLevel});
    }
    coils.push_back({kDQ, 9, kCoilToggle});
    coils.push_back({kDQ, 10, kCoilSetLatch});
    coils.push_back({kDQ, 10, kCoilResetPulse});
    coils.push_back({kAux, 1, kCoilSetPulse});
    coils.push_back({kAux, 1, kCoilResetLatch});
    for (int i = 2; i <= 6; ++i) {
        coils.push_back({kAux, i, kCoilLevel});
    }
    for (int i = 1; i <= 4; ++i) {
        coils.push_back({kTmr, i, kTmrStart});
    }
    coils.push_back({kTmr, 1, kTmrReset});
    coils.push_back({kTmr, 2, kTmrGate});
    for (int i = 1; i <= 3; ++i) {
        coils.push_back({kCnt, i, kCntCount});
    }
    coils.push_back({kCnt, 1, kCntReset});
    coils.push_back({kCnt, 2, kCntDirection});
    coils.push_back({kScr, 1, kCoilLevel});
    coils.push_back({kScr, 2, kCoilToggle});
    coils.push_back({kScr, 2, kCoilResetLatch});
    coils.push_back({kScr, 3, kCoilSetLatch});
    for (std::int32_t kind : {kSmA, kSmB}) {
        // For each state machine the indices are RST, JMP, EN and three inputs from kSmIn1 upward,
        // each with type 0.
        for (int i : {int(kSmRst), int(kSmJmp), int(kSmEn), int(kSmIn1), kSmIn1 + 1, kSmIn1 + 2}) {
            coils.push_back({kind, i, 0});
        }
    }
    coils.push_back({kTmrTick, 1, 0});
    coils.push_back({kTmrTick, 2, 0});
    // The coils run from Aux 21 up to the kind's limit. Aux 20 is taken by the branch coil at the
    // end of BuildLadder, and Aux 7 to 19 are not used here.
    for (int i = 21; i <= CoilIndexLimit(kAux); ++i) {
        coils.push_back({kAux, i, kCoilLevel});
    }
    return coils;
}

// One line per contact kind and variant in column 1, wired through to the coil; an
// inverter in column 3 on every third line.
int BuildLadder(ProjectModel &model)
{
    const std::vector<Coil> coils = CoilList();
    int line = 1;
    std::size_t coil = 0;
    // The loop visits every kind, skipping kinds that are not contacts or that have no indices.
    // Each variant of a contact kind gets its own line.
    for (std::int32_t kind = 0; kind < kKindCount; ++kind) {
        if (!IsContactKind(kind) || ContactIndexLimit(kind) == 0) {
            continue;
        }
        const int limit = ContactIndexLimit(kind);
        for (int variant = 0; variant < ContactVariantCount(kind) && coil < coils.size();
             ++variant) {
            model.contact(1, line) = {kind, 1 + (line * 7) % limit, variant};
            for (int column = 2; column <= kContactColumns; ++column) {
                const bool inverter = column == 3 && line % 3 == 0;
                model.contact(column, line) = {inverter ? kInverter : kWire, 0, 0};
            }
            for (int column = 1; column <= kLinkColumns; ++column) {
                model.link(column, line) = kLinkThrough;
            }
            // `coil++` stays in range because the loop condition stops once `coil` reaches the
            // list size.
            const Coil &c = coils[coil++];
            model.coil(line) = {c.kind, c.index, c.type};
            ++line;
        }
    }
    // A parallel branch: DIn1 or DIn2 feeds Aux20.
    model.contact(1, line) = {kDIn, 1, kNormallyOpen};
    model.contact(1, line + 1) = {kDIn, 2, kNormallyClosed};
    // `line` is the top of the branch and `line + 1` the bottom. Only the top line is wired on and
    // carries the coil; the lower contact joins it through the links in column 1.
    model.link(1, line) = kLinkBranchTop;
    model.link(1, line + 1) = kLinkBranchBottom;
    for (int column = 2; column <= kContactColumns; ++column) {
        model.contact(column, line) = {kWire, 0, 0};
        model.link(column, line) = kLinkThrough;
    }
    model.coil(line) = {kAux, 20, kCoilLevel};
    // This is the last line used, the lower branch line, which FillLineComments takes as its upper
    // bound.
    return line + 1;
}

void FillLineComments(ProjectModel &model, int lastLine)
{
    for (int line = 1; line <= lastLine; line += 2) {
        const std::string &text = kSampleTexts[std::size_t(line) % kSampleTexts.size()];
        model.lineComment(line).assign(Utf8ToCp1254(text + " " + std::to_string(line)));
    }
}

// What a user could enter in the cell, drawn from `random`.
CellInput SampleInput(const ParamTable &table, const ProjectModel &model, int row, int column,
                      RandomSource &random)
{
    // `column` is the same number the table uses. FillTables passes 1 up to columnCount() - 1, so
    // entry 0 of columns() is never sampled.
    const TableColumn &col = table.columns()[std::size_t(column)];
    switch (col.kind) {
    case ColumnKind::Choice: {
        const int items = int(table.choiceItems(model, row, column).size());
        // When the list is empty, below(0) gives 0, so item 0 is still chosen.
        return CellInput::Item(random.below(items));
    }
    case ColumnKind::Number: {
        const NumberMask mask = table.numberMask(model, row, column);
        std::string digits;
        for (int i = 0; i < mask.digits; ++i) {
            // The first digit is drawn from 0 to 2 and the rest from 0 to 9. A three-digit mask
            // therefore gives at most 299.
            digits += char('0' + random.below(i == 0 ? 3 : 10));
        }
        return CellInput::Number(ReadNumberText(digits));
    }
    case ColumnKind::Password:
        // The password is always four characters: "1A2" followed by one random digit.
        return CellInput::Text("1A2" + std::string(1, char('0' + random.below(10))));
    case ColumnKind::LadderComment:
    case ColumnKind::Comment:
        return CellInput::Text(kSampleTexts[std::size_t(random.below(int(kSampleTexts.size())))]);
    case ColumnKind::Toggle:
    case ColumnKind::LcFlag:
    case ColumnKind::RowName:
        // Toggle, flag and row-name cells, and any kind not listed, get a flip.
        break;
    }
    return CellInput::Flip();
}

// Values in the first rows of every table; an edit that would fail the syntax check (an
// analog comparator whose formats differ) is taken back, so that the simulation starts.
void FillTables(ProjectModel &model)
{
    // Each Fill function has its own fixed seed, so a change in one of them does not shift the
    // draws of the others.
    RandomSource random(20240611);
    for (const ParamTable *table : ParamTables()) {
        // At most the first six rows of each table are filled. Column 0 is never edited.
        const int rows = std::min(table->rowCount(), 6);
        for (int row = 1; row <= rows; ++row) {
            for (int column = 1; column < table->columnCount(); ++column) {
                // The 25% skip is drawn only for cells that apply, since `||` stops early. About a
                // quarter of them keep their defaults.
                if (!table->applies(model, row, column) || random.chance(25)) {
                    continue;
                }
                // The whole model is copied before every edit, so a failing edit is undone
                // completely.
                const ProjectModel before = model;
                table->Edit(model, row, column, SampleInput(*table, model, row, column, random));
                if (!CheckSyntax(model, true).ok) {
                    model = before;
                }
            }
        }
    }
}

void FillScreens(ProjectModel &model)
{
    RandomSource random(4711);
    // Only screens 0, 3, 6 and so on are filled. Page 2 is made active before anything is written
    // to it.
    for (int screen = 0; screen < kScreenCount; screen += 3) {
        for (int page = 1; page <= 2; ++page) {
            if (page > 1) {
                FlipScreenActive(model, screen, page);
            }
            for (int line = 1; line <= 2; ++line) {
                const std::string &text =
                    kSampleTexts[std::size_t(random.below(int(kSampleTexts.size())))];
                StoreScreenLine(model, screen, page, line, Utf8ToCp1254(text));
            }
            // The items are asked for after each earlier choice has been stored, so each column
            // draws from what the model offers at that moment.
            for (int column : {kScreenParameter, kScreenParamNo, kScreenRow, kScreenColumn}) {
                const auto items = ScreenChoiceItems(model, screen, page, column, true);
                if (!items.empty()) {
                    ChooseScreenItem(model, screen, page, column, random.below(int(items.size())));
                }
            }
            EnterScreenDuration(model, screen, page, std::to_string(1 + random.below(30)));
        }
    }
    EnterFlashTime(model, true, "0.5");
    EnterScreenLoops(model, 3, "2");
}

void FillMenus(ProjectModel &model)
{
    RandomSource random(1453);
    for (int level = 1; level <= kMenuLevels; ++level) {
        // Every level gets its password switched on. Level 3 gets "12A" and the others "BEEF".
        // Levels 1, 2 and 3 get 10, 14 and 18 items.
        FlipPasswordActive(model, level);
        EnterMenuPassword(model, level, level == 3 ? "12A" : "BEEF");
        StorePasswordLine(model, level, 1, Utf8ToCp1254("Şifre"));
        for (int item = 1; item <= 6 + 4 * level; ++item) {
            StoreMenuLine(model, level, item, 1, Utf8ToCp1254("Ayar " + std::to_string(item)));
            for (int column : {kMenuParameter, kMenuParamNo, kMenuRow, kMenuColumn}) {
                const auto items = MenuChoiceItems(model, level, item, column, true);
                if (!items.empty()) {
                    ChooseMenuItem(model, level, item, column, random.below(int(items.size())));
                }
            }
        }
    }
}

} // namespace

void BuildRichExample(ProjectModel &model)
{
    const int lastLine = BuildLadder(model);
    FillLineComments(model, lastLine);
    FillTables(model);
    FillScreens(model);
    FillMenus(model);
}

} // namespace ziru::monkey
