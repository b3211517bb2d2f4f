// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/system_flag_comments_form.h"

#include "editor/edit_labels.h"
#include "params/param_tables.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ziru {

// One radio group is made per setting of the system settings table; setting 0 is named as the
// daylight-saving group and every later one as the time-zone group.
TSystemFlagCommentsForm::TSystemFlagCommentsForm(Project &project, UserPrompt &prompt,
                                                 QWidget *parent)
    : TParamTableForm(TableEntryId::SystemSettings, project, prompt, parent)
{
    setObjectName(QStringLiteral("TSystemFlagCommentsForm"));
    const auto &settings = table().settings();
    for (std::size_t s = 0; s < settings.size(); ++s) {
        auto *group = new QGroupBox(this);
        group->setObjectName(s == 0 ? QStringLiteral("DayLightSavingRadioGroup")
                                    : QStringLiteral("TimeZoneRadioGroup"));
        auto *layout = new QVBoxLayout(group);
        auto *buttons = new QButtonGroup(group);
        for (std::size_t i = 0; i < settings[s].items.size(); ++i) {
            auto *button = new QRadioButton(group);
            layout->addWidget(button);
            // Each button's id is its item index, so the stored value selects its button directly.
            buttons->addButton(button, int(i));
        }
        // s is captured by value so that each group's lambda edits its own setting; the edit is
        // recorded at cell (0, 0) and the cells are refreshed afterwards.
        connect(buttons, &QButtonGroup::idClicked, this, [this, s](int item) {
            RecordEdit(this->project(), kEditTableSetting, placeOf(0, 0),
                       [&] { table().SetSetting(model(), int(s), item); });
            UpdateCells();
        });
        groups_.push_back(group);
        buttons_.push_back(buttons);
    }
}

// Titles and item texts are set again on every layout, so a change of language shows at the next
// layout.
int TSystemFlagCommentsForm::LayOutExtras(int gridLeft, int, int top)
{
    const bool en = english();
    const auto &settings = table().settings();
    int left = gridLeft;
    int bottom = top;
    for (std::size_t s = 0; s < settings.size(); ++s) {
        const std::string_view caption = settings[s].caption.in(en);
        groups_[s]->setTitle(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
        const auto buttons = buttons_[s]->buttons();
        for (std::size_t i = 0; i < settings[s].items.size(); ++i) {
            const std::string_view item = settings[s].items[i].in(en);
            buttons_[s]->button(int(i))->setText(
                QString::fromUtf8(item.data(), qsizetype(item.size())));
        }
        groups_[s]->adjustSize();
        // Groups sit side by side with 20-pixel gaps, their tops 50 pixels below top; bottom
        // becomes the lowest group bottom, or top when there are no settings.
        groups_[s]->move(left, top - 10 + 60);
        left += groups_[s]->width() + 20;
        bottom = std::max(bottom, groups_[s]->y() + groups_[s]->height());
    }
    // The stored values are checked only after the buttons have their texts and places.
    UpdateExtras();
    return bottom;
}

// Each group counts its size-hint width plus a 20-pixel gap, and 40 more is added at the end:
// groups 150 and 200 wide give 170 + 220 + 40 = 430.
int TSystemFlagCommentsForm::ExtrasWidth()
{
    int width = 0;
    for (const QGroupBox *group : groups_) {
        width += group->sizeHint().width() + 20;
    }
    return width + 40;
}

void TSystemFlagCommentsForm::UpdateExtras()
{
    for (std::size_t s = 0; s < buttons_.size(); ++s) {
        // button() returns null for a stored value with no matching item, and then that group is
        // left as it is.
        QAbstractButton *button = buttons_[s]->button(table().settingValue(model(), int(s)));
        if (button) {
            button->setChecked(true);
        }
    }
}

} // namespace ziru
