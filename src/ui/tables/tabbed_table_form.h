// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tables/param_table_form.h"

#include <string_view>
#include <vector>

class QTabBar;

namespace ziru {

// A parameter window whose tables lie on tabs (a comparator table and its presets): one
// tab per page of its registry entry. The tab set sits over the grid, which shows the
// table of the selected tab. The selected
// tab is remembered while the program runs and shown again at the next opening. While an
// in-place control is open the tab set is disabled, so that an edit always ends in the
// table it started in.
class TTabbedTableForm : public TParamTableForm
{
    Q_OBJECT
public:
    TTabbedTableForm(TableEntryId entry, Project &project, UserPrompt &prompt,
                     QWidget *parent = nullptr);

    QTabBar *tabSet() const { return tabSet_; }
    int selectedTab() const { return selectedTab_; }
    // What a click on a tab does: stores the tab, shows its table and fills it.
    void SelectTab(int tab);
    // The tab whose table `ziru show` names `name`, -1 when none is.
    int FindTab(std::string_view name) const;

    int tabCount() const override { return int(tabs_.size()); }
    int currentTab() const override { return selectedTab_; }
    void ShowTab(int tab) override { SelectTab(tab); }

protected:
    static constexpr int kTabbedGridTop = 90;

    int gridTop() const override { return kTabbedGridTop; }
    int titleGap() const override { return 30; }
    int frameWidth() const override;
    int LayOutExtras(int gridLeft, int gridWidth, int top) override;
    void InPlaceControlChanged(bool open) override;
    // Controls of the derived window under the grid, for the selected tab.
    virtual int LayOutTabExtras(int gridLeft, int gridWidth, int top);

private:
    void showSelectedTab();

    std::vector<const ParamTable *> tabs_;
    QTabBar *tabSet_ = nullptr;
    int selectedTab_ = 0;
};

} // namespace ziru
