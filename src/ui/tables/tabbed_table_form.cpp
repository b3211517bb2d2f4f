// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/tabbed_table_form.h"

#include "params/table_registry.h"

#include <QTabBar>

#include <algorithm>

namespace ziru {

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// One table per registry page, in page order, so tab index t shows page t's table.
std::vector<const ParamTable *> PageTables(TableEntryId entry)
{
    std::vector<const ParamTable *> tables;
    for (const TablePage &page : TableEntryOf(entry).pages) {
        tables.push_back(&page.table());
    }
    return tables;
}

} // namespace

// tabs_ is filled before the tab bar is made; each tab starts with no text, and LayOutExtras sets
// the captions in the current language.
TTabbedTableForm::TTabbedTableForm(TableEntryId entry, Project &project, UserPrompt &prompt,
                                   QWidget *parent)
    : TParamTableForm(entry, project, prompt, parent), tabs_(PageTables(entry))
{
    tabSet_ = new QTabBar(this);
    tabSet_->setExpanding(false);
    tabSet_->setDrawBase(false);
    for (std::size_t t = 0; t < tabs_.size(); ++t) {
        tabSet_->addTab(QString());
    }
    connect(tabSet_, &QTabBar::currentChanged, this, [this](int tab) {
        // currentChanged gives −1 when no tab is current, and repeating the tab already selected
        // is ignored.
        if (tab >= 0 && tab != selectedTab_) {
            SelectTab(tab);
        }
    });
}

void TTabbedTableForm::SelectTab(int tab)
{
    // An index out of range, or a click while an in-place control keeps the tab set disabled,
    // leaves the selection unchanged.
    if (tab < 0 || tab >= int(tabs_.size()) || !tabSet_->isEnabled()) {
        return;
    }
    selectedTab_ = tab;
    showSelectedTab();
    // FormActivate runs after the table has been switched, so the grid is filled from the new
    // tab's table.
    FormActivate();
}

int TTabbedTableForm::FindTab(std::string_view name) const
{
    for (std::size_t t = 0; t < tabs_.size(); ++t) {
        if (tabs_[t]->name() == name) {
            return int(t);
        }
    }
    return -1;
}

void TTabbedTableForm::showSelectedTab()
{
    // The blocker stops setCurrentIndex from sending currentChanged back into SelectTab.
    const QSignalBlocker blocker(tabSet_);
    tabSet_->setCurrentIndex(selectedTab_);
    SetTable(*tabs_[std::size_t(selectedTab_)]);
}

// The frame is as wide as the widest grid of all tabs, so switching tabs never changes the
// window's width.
int TTabbedTableForm::frameWidth() const
{
    int width = 0;
    for (const ParamTable *table : tabs_) {
        width = std::max(width, table->layout().gridWidth);
    }
    return width;
}

int TTabbedTableForm::LayOutExtras(int gridLeft, int gridWidth, int top)
{
    const bool en = english();
    for (std::size_t t = 0; t < tabs_.size(); ++t) {
        tabSet_->setTabText(int(t), FromUtf8(tabs_[t]->tabCaption().in(en)));
    }
    // The tab set stands on the grid's top edge, as wide as the widest grid.
    const int height = std::max(tabSet_->sizeHint().height(), 25);
    tabSet_->setGeometry(gridLeft, gridTop() - height, frameWidth(), height);
    return LayOutTabExtras(gridLeft, gridWidth, top);
}

// By default there are no tab extras, and top is returned unchanged.
int TTabbedTableForm::LayOutTabExtras(int, int, int top)
{
    return top;
}

void TTabbedTableForm::InPlaceControlChanged(bool open)
{
    tabSet_->setEnabled(!open);
}

} // namespace ziru
