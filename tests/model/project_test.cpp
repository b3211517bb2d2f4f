// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/operands.h"
#include "model/project.h"
#include "model/text_codec.h"

#include <gtest/gtest.h>

using namespace ziru;

TEST(Project, NewProjectContents)
{
    auto project = MakeProject();
    const ProjectModel &m = project->model;
    // These defaults are the values the JSON tests treat as a new project's.
    EXPECT_EQ(m.Language, 1);
    EXPECT_EQ(m.CommPort, 1);
    EXPECT_EQ(m.TransferSpeed, 1);
    EXPECT_EQ(m.DiagramMode, 0);
    EXPECT_EQ(m.DaylightSaving, 1);
    EXPECT_EQ(m.TimeZone, 2);
    EXPECT_EQ(m.Timers[0].TA, 10);
    EXPECT_EQ(m.Timers[0].TB, 0);
    EXPECT_EQ(m.Timers[0].TAMax, 9999);
    EXPECT_EQ(m.Timers[0].TBMax, 9999);
    EXPECT_EQ(m.page(7, 1).Line1.str(), "7. Ekran");
    EXPECT_EQ(m.page(7, 1).Line2.str(), "7. Screen");
    // Screen 0, page 1 holds a fixed greeting instead of the numbered "N. Ekran" text of the other
    // screens.
    EXPECT_EQ(m.page(0, 1).Line1.str(), "   ZIRU - LX7");
    EXPECT_EQ(m.page(0, 1).Line2.size(), 15);
    EXPECT_EQ(m.page(3, 2).Active, 0);
    EXPECT_EQ(m.PasswordFlags[3].Password.str(), "A5F7");
    EXPECT_EQ(Cp1254ToUtf8(m.MenuPasswords[0].Line1.str()), "Şifre / Password");
    EXPECT_EQ(m.MenuPasswords[2].PasswordActive, 1);
    // Menu texts are numbered from one, so MenuItems[1][4] reads "Parameter 5" and SetMenuNotes[2]
    // reads "Bilgi Notu:3".
    EXPECT_EQ(m.MenuItems[1][4].Line1.str(), "  Parameter 5");
    EXPECT_EQ(m.MenuItems[1][4].Line2.str(), "L2");
    EXPECT_EQ(m.SetMenuNotes[2].TextA.str(), "Bilgi Notu:3");
    EXPECT_EQ(Cp1254ToUtf8(m.PromptA.str()), "     Şifre:");
    EXPECT_EQ(m.AnalogComparators[5].HysMaxSet, 250);
}

TEST(Project, StateRowsChainToTheNextAndWrap)
{
    auto project = MakeProject();
    const auto &sm = project->model.StateMachines;
    // Next-row numbers are one-based: row 47 (index 46) chains to 48, and the last row wraps back
    // to 1.
    EXPECT_EQ(sm.StatesA[46].C1Next, 48);
    EXPECT_EQ(sm.StatesA[47].C1Next, 1);
    EXPECT_EQ(sm.StatesB[47].C2Next, 1);
    EXPECT_EQ(sm.StatesB[0].TMax, 9999);
}

TEST(Project, ModificationFollowsEveryByte)
{
    auto project = MakeProject();
    // The result compares the model with the snapshot, not a change flag, so restoring Language to
    // 1 makes the project unmodified again.
    EXPECT_FALSE(IsModified(*project));
    project->model.Language = 0;
    EXPECT_TRUE(IsModified(*project));
    project->model.Language = 1;
    EXPECT_FALSE(IsModified(*project));
    // contact(5, 256) is the last cell of the last line, so the comparison reaches the end of the
    // ladder.
    project->model.contact(5, 256).Kind = kDIn;
    EXPECT_TRUE(IsModified(*project));
    // TakeSnapshot makes the current bytes the new baseline.
    TakeSnapshot(*project);
    EXPECT_FALSE(IsModified(*project));
}

TEST(Project, ClearHelpers)
{
    auto project = MakeProject();
    ProjectModel &m = project->model;
    m.contact(2, 3) = LadderCell{kDIn, 4, 1};
    m.link(2, 3) = 7;
    m.coil(9) = LadderCell{kDQ, 1, 0};
    m.lineComment(9).assign("pump");
    ClearContact_Link(m, 2, 3);
    ClearCoil_Comment(m, 9);
    EXPECT_EQ(m.contact(2, 3).Kind, 0);
    EXPECT_EQ(m.link(2, 3), 0);
    EXPECT_TRUE(m.coil(9).empty());
    EXPECT_TRUE(m.lineComment(9).empty());
}
