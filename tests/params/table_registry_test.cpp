// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/edit_history.h"
#include "params/table_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace ziru {
namespace {

// A name taken by two pages would send `ziru show`, `ziru set` or `ziru print --docs` to
// the wrong table; a print place or check box given twice would hide a document.
TEST(TableRegistry, NamesPrintPlacesAndCheckBoxesAreEachGivenOnce)
{
    std::set<std::string_view> names, boxes;
    std::set<int> places;
    for (const TablePage *page : TablePages()) {
        const std::string_view name = page->showName();
        EXPECT_TRUE(names.insert(name).second) << name;
        if (!page->alias.empty()) {
            EXPECT_TRUE(names.insert(page->alias).second) << page->alias;
        }
        EXPECT_EQ(FindTablePage(name), page) << name;
        const auto pages = EntryOfPage(*page).pages;
        EXPECT_NE(std::find_if(pages.begin(), pages.end(),
                               [page](const TablePage &p) { return &p == page; }),
                  pages.end())
            << name;
        EXPECT_NE(page->titleMessage(), MessageId::kNone) << name;
        if (page->print.place == 0) {
            EXPECT_TRUE(page->print.checkBox.empty()) << name;
            continue;
        }
        EXPECT_TRUE(places.insert(page->print.place).second) << name;
        EXPECT_TRUE(boxes.insert(page->print.checkBox).second) << name;
        EXPECT_FALSE(page->documentCaption(true).empty()) << name;
        EXPECT_FALSE(page->documentCaption(false).empty()) << name;
    }
    // Place 1 is the ladder diagram's; the pages take the places after it without a gap.
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(*places.begin(), 2);
    EXPECT_EQ(*places.rbegin(), int(places.size()) + 1);
    EXPECT_EQ(FindTablePage("nothing"), nullptr);
}

TEST(TableRegistry, EntriesAreInIdOrderAndOnlyHiddenOnesLackPages)
{
    int index = 0;
    for (const TableEntry &entry : TableRegistry()) {
        EXPECT_EQ(int(entry.id), index++);
        EXPECT_EQ(&TableEntryOf(entry.id), &entry);
        EXPECT_FALSE(entry.menuCaption.english.empty());
        EXPECT_FALSE(entry.menuCaption.turkish.empty());
        EXPECT_EQ(entry.pages.empty(), !entry.visible) << entry.menuCaption.english;
    }
    EXPECT_EQ(index, kTableEntryCount);
}

// The undo views of two entries never meet, nor the ladder's.
TEST(TableRegistry, EveryEntryOwnsItsViews)
{
    for (const TableEntry &a : TableRegistry()) {
        const ViewRange views = ViewsOf(a.id);
        EXPECT_FALSE(views.holds(kLadderView));
        EXPECT_EQ(TabOfView(a.id, ViewOf(a.id, 5)), 5);
        for (const TableEntry &b : TableRegistry()) {
            if (a.id != b.id) {
                EXPECT_FALSE(views.holds(ViewOf(b.id, 0)) || views.holds(ViewOf(b.id, 63)))
                    << a.menuCaption.english << " / " << b.menuCaption.english;
                EXPECT_EQ(TabOfView(a.id, ViewOf(b.id, 0)), -1);
            }
        }
    }
}

} // namespace
} // namespace ziru
