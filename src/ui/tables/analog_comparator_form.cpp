// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/analog_comparator_form.h"

#include "messages/message_table.h"
#include "messages/user_prompt.h"
#include "params/analog_comparator_rules.h"
#include "params/param_tables.h"

#include <QLabel>
#include <QTabBar>

namespace ziru {

namespace {

// The range note under the presets tab (tab 1); in() picks the English or the Turkish text.
constexpr BilingualText kPresetInfo{
    "Valid range:   Min.Set <= Preset <= Max.Set,   -999 <= Min.Set <= Max.Set,   Min.Set <= "
    "Max.Set <= 1000",
    "Tanımlı Aralık:   Min.Set <= Preset <= Max.Set,   -999 <= Min.Set <= Max.Set,   Min.Set "
    "<= Max.Set <= 1000"};
// The range note under the hysteresis tab (tab 2), placed at the same spot as the preset note.
constexpr BilingualText kHysteresisInfo{
    "Valid range:   Min.Set <= Hysteresis <= Max.Set,   1 <= Min.Set <= Max.Set,   Min.Set <= "
    "Max.Set <= 250",
    "Tanımlı Aralık:   Min.Set <= Histeresiz <= Max.Set,   1 <= Min.Set <= Max.Set,   Min.Set "
    "<= Max.Set <= 250"};

// Converts using the view's length, so the text needs no terminating null.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// Only creates the four labels; their texts are written later by LayOutTabExtras and
// UpdateEQUText.
TAnalogComparatorForm::TAnalogComparatorForm(Project &project, UserPrompt &prompt, QWidget *parent)
    : TTabbedTableForm(TableEntryId::AnalogComparators, project, prompt, parent)
{
    setObjectName(QStringLiteral("TAnalogComparatorForm"));
    tabSet()->setObjectName(QStringLiteral("AnalogComparatorTabSet"));
    // Makes one child label; the two condition lines are bold and the two range notes plain.
    const auto label = [this](const char *name, bool bold) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        if (bold) {
            QFont font = l->font();
            font.setBold(true);
            l->setFont(font);
        }
        return l;
    };
    equLabel_ = label("AnalogCmpEquLabel", true);
    hysLabel_ = label("AnalogCmpHysLabel", true);
    presetInfoLabel_ = label("PresetInfoLabel", false);
    hysInfoLabel_ = label("HysInfoLabel", false);
}

// `top` lies 10 pixels under the grid, so gridBottom = top - 10; with top = 300 the ON line sits
// at 295 and the OFF line at 320. The OFF line's visibility is left to UpdateEQUText and
// UpdateExtras.
int TAnalogComparatorForm::LayOutTabExtras(int gridLeft, int, int top)
{
    const bool en = english();
    const int tab = selectedTab();
    presetInfoLabel_->setText(FromUtf8(kPresetInfo.in(en)));
    hysInfoLabel_->setText(FromUtf8(kHysteresisInfo.in(en)));
    for (QLabel *info : {presetInfoLabel_, hysInfoLabel_}) {
        info->adjustSize();
        info->move(gridLeft, top);
    }
    // Both notes share one spot, so only the note for the current tab is shown, and neither is
    // shown on tab 0.
    presetInfoLabel_->setVisible(tab == 1);
    hysInfoLabel_->setVisible(tab == 2);
    const int gridBottom = top - 10;
    equLabel_->move(gridLeft, gridBottom + 5);
    hysLabel_->move(gridLeft, gridBottom + 30);
    for (QLabel *line : {equLabel_, hysLabel_}) {
        line->resize(windowWidth() - gridLeft, line->sizeHint().height());
    }
    equLabel_->setVisible(tab == 0);
    // On tab 0 the extras end under the OFF line; on the other tabs they end under the preset
    // note, which shares its top with the hysteresis note.
    return tab == 0 ? hysLabel_->y() + hysLabel_->height()
                    : presetInfoLabel_->y() + presetInfoLabel_->height();
}

// On tabs 1 and 2 only the OFF line needs hiding here, because layout already hid the ON line.
void TAnalogComparatorForm::UpdateExtras()
{
    if (selectedTab() == 0) {
        UpdateEQUText(currentRow());
    } else {
        hysLabel_->hide();
    }
}

void TAnalogComparatorForm::UpdateEQUText(int row)
{
    // An empty result clears both labels; the second label shows only when a second line exists
    // and tab 0 is selected.
    const std::vector<std::string> lines =
        AnalogComparatorsTable().conditionLines(model(), row, english());
    equLabel_->setText(lines.empty() ? QString() : FromUtf8(lines.front()));
    hysLabel_->setText(lines.size() > 1 ? FromUtf8(lines[1]) : QString());
    hysLabel_->setVisible(lines.size() > 1 && selectedTab() == 0);
}

// The warning is shown first, and the window then closes whatever the answer, because the base
// done() always runs.
void TAnalogComparatorForm::done(int result)
{
    if (CheckAnCmpLCDFormats(model()).any) {
        const bool en = english();
        ShowMessageText(prompt(), en, MessageText(MessageId::kAnalogComparatorLcdFormat, en),
                        kIconWarning, kButtonsOk, 0);
    }
    TTabbedTableForm::done(result);
}

} // namespace ziru
