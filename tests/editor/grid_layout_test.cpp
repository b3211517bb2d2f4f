// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/grid_layout.h"

#include <gtest/gtest.h>

using namespace ziru;

TEST(GridLayout, ColumnRolesAndLadderColumns)
{
    struct Row
    {
        int gridColumn;
        ColumnRole role;
        int contact;
        int link;
    };
    // Grid column 0 holds the numbers. Odd columns 1 to 9 hold contacts (contact (g+1)/2, so 9 is
    // contact 5), and even columns 2 to 10 hold links (link g/2, so 8 is link 4). Column 11 is the
    // coil and 12 the comment. A zero means the column is not of that kind, and then the round
    // trip is skipped.
    const Row rows[] = {
        {0, ColumnRole::Number, 0, 0},   {1, ColumnRole::Contact, 1, 0},
        {2, ColumnRole::Link, 0, 1},     {3, ColumnRole::Contact, 2, 0},
        {8, ColumnRole::Link, 0, 4},     {9, ColumnRole::Contact, 5, 0},
        {10, ColumnRole::Link, 0, 5},    {11, ColumnRole::Coil, 0, 0},
        {12, ColumnRole::Comment, 0, 0}, {13, ColumnRole::Outside, 0, 0},
        {-1, ColumnRole::Outside, 0, 0},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(ColumnRoleOf(row.gridColumn), row.role) << row.gridColumn;
        EXPECT_EQ(ContactColumnOf(row.gridColumn), row.contact) << row.gridColumn;
        EXPECT_EQ(LinkColumnOf(row.gridColumn), row.link) << row.gridColumn;
        if (row.contact != 0) {
            EXPECT_EQ(GridColumnOfContact(row.contact), row.gridColumn);
        }
        if (row.link != 0) {
            EXPECT_EQ(GridColumnOfLink(row.link), row.gridColumn);
        }
    }
    EXPECT_TRUE(IsLadderCell({256, 12}));
    EXPECT_FALSE(IsLadderCell({257, 1}));
    EXPECT_FALSE(IsLadderCell({1, 0}));
}

TEST(GridLayout, HeaderTextsInBothLanguages)
{
    // The flag picks English when true and Turkish when false. Contact and link headers carry the
    // ladder number, not the grid column.
    EXPECT_EQ(HeaderText(0, true), "No");
    EXPECT_EQ(HeaderText(0, false), "No");
    EXPECT_EQ(HeaderText(1, true), "Contact1");
    EXPECT_EQ(HeaderText(9, false), "Kontak5");
    EXPECT_EQ(HeaderText(4, false), "Link2");
    EXPECT_EQ(HeaderText(11, true), "Coil");
    EXPECT_EQ(HeaderText(11, false), "Çıkış");
    EXPECT_EQ(HeaderText(12, true), "Comment");
    EXPECT_EQ(HeaderText(12, false), "Notlar");
    EXPECT_EQ(HeaderText(13, true), "");
}

TEST(GridLayout, Geometry)
{
    int fixed = 0;
    // Columns 0 to 11 have fixed widths that do not depend on the available width.
    for (int c = 0; c <= 11; ++c) {
        fixed += GridColumnWidth(c, 1000);
    }
    EXPECT_EQ(fixed, kFixedColumnsWidth);
    // The comment column takes what is left after subtracting 780 and 22: 1000 leaves 198, and 500
    // is floored to 0 rather than going negative.
    EXPECT_EQ(GridColumnWidth(12, 1000), 1000 - 780 - 22);
    EXPECT_EQ(GridColumnWidth(12, 500), 0);
    EXPECT_EQ(NominalColumnWidth(12), 186);
    EXPECT_EQ(GridWidthFor(1920), 1900);
    // The flag chooses between subtracting 50 and 48, on top of the 28 taken in both cases.
    EXPECT_EQ(GridHeightFor(1040, true), 1040 - 28 - 50);
    EXPECT_EQ(GridHeightFor(1040, false), 1040 - 28 - 48);
}
