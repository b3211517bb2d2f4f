// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/counter_comparator_form.h"

#include "params/param_tables.h"

#include <QLabel>
#include <QTabBar>

namespace ziru {

namespace {

// The condition format, shown only under the comparator tab.
constexpr BilingualText kFormat{
    "Format:   (Parameter A + Offset)  [ < , <= , = , != , > , >= ]  (Parameter B)",
    "Format:   (Parametre A + Ofset)  [ < , <= , = , != , > , >= ]  (Parametre B)"};
// The offset's range, shown as the third line under the comparator tab.
constexpr BilingualText kOffsetRange{"Offset : -9999 ... 9999", "Ofset : -9999 ... 9999"};

// Converts using the view's length, so the text needs no terminating null.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// Only the condition label is bold; the format and offset lines keep the default font.
TCounterComparatorForm::TCounterComparatorForm(Project &project, UserPrompt &prompt,
                                               QWidget *parent)
    : TTabbedTableForm(TableEntryId::CounterComparators, project, prompt, parent)
{
    setObjectName(QStringLiteral("TCounterComparatorForm"));
    tabSet()->setObjectName(QStringLiteral("CounterComparatorTabSet"));
    formatLabel_ = new QLabel(this);
    formatLabel_->setObjectName(QStringLiteral("CounterComparatorFormatLabel"));
    equLabel_ = new QLabel(this);
    equLabel_->setObjectName(QStringLiteral("CntCmpEquLabel"));
    QFont bold = equLabel_->font();
    bold.setBold(true);
    equLabel_->setFont(bold);
    offsetLabel_ = new QLabel(this);
    offsetLabel_->setObjectName(QStringLiteral("CntCmpOffsetLabel"));
}

// The three lines are stacked from 5 pixels above `top`, each 5 pixels below the previous one, and
// stretched to the window's right edge. With top = 300 and a label height of 17 they sit at 295,
// 317 and 339, and 361 is returned. On the presets tab they are hidden and `top` is returned, so
// they take no room.
int TCounterComparatorForm::LayOutTabExtras(int gridLeft, int, int top)
{
    const bool en = english();
    const bool comparators = selectedTab() == 0;
    formatLabel_->setText(FromUtf8(kFormat.in(en)));
    offsetLabel_->setText(FromUtf8(kOffsetRange.in(en)));
    int y = top - 5;
    for (QLabel *label : {formatLabel_, equLabel_, offsetLabel_}) {
        label->setVisible(comparators);
        label->move(gridLeft, y);
        label->resize(windowWidth() - gridLeft, label->sizeHint().height());
        y += label->height() + 5;
    }
    return comparators ? y : top;
}

// Only the comparator tab shows a condition, so the presets tab needs nothing rewritten.
void TCounterComparatorForm::UpdateExtras()
{
    if (selectedTab() == 0) {
        UpdateEQUText(currentRow());
    }
}

void TCounterComparatorForm::UpdateEQUText(int row)
{
    // Only the first condition line is used; an empty result clears the label.
    const std::vector<std::string> lines =
        CounterComparatorsTable().conditionLines(model(), row, english());
    equLabel_->setText(lines.empty() ? QString() : FromUtf8(lines.front()));
}

} // namespace ziru
