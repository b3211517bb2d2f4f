// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_test_support.h"

#include "model/import_v11.h"
#include "model/operands.h"
#include "model/project_file.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace ziru;
using ziru::test::TempDir;

namespace {

// Fixed seed handed to BuildV11File, so every old file built in this test file is scrambled the
// same way on each run.
constexpr FileSeed kSeed = {200, 17, 5, 99, 0, 42, 8, 250, 1, 64};

// A version 1.1 project with a program on its first and last line, parameters and a SET
// menu that exercises every conversion rule.
std::unique_ptr<ProjectModelV11> OldProject()
{
    auto old = std::make_unique<ProjectModelV11>();
    // The importer accepts this version word and device code; DamagedFilesLeaveANewProject changes
    // each in turn to get a refusal.
    old->FileVersion = kV11Version;
    old->DeviceCode = kV11DeviceCode;
    old->Language = 0;
    old->CommPort = 2;
    old->DiagramMode = 1;
    // Old arrays are zero-based as [column][line]. This cell is read back as contact(1, 1), and
    // Contacts[4][119] as contact(5, 120), the last line the old format has.
    old->Contacts[0][0] = LadderCell{kDIn, 1, 0};
    old->Contacts[4][119] = LadderCell{kTmr, 16, 1};
    // Links shift the same way: Links[2][0] is expected at link(3, 1).
    old->Links[2][0] = 7;
    old->Links[4][119] = 1;
    old->Coils[119] = LadderCell{kDQ, 8, 2};
    old->LineComments[119].assign("last line");
    // Record arrays keep their index: Timers[15] here is checked as m.Timers[15] below. Comma
    // operators keep each group of field writes on one line.
    TimerRecordV11 &t = old->Timers[15];
    t.TimerFunction = 9, t.TimeUnit = 6, t.TA = 120, t.TB = 30, t.LC = 1;
    t.LadderComment.assign("pump"), t.Comment.assign("pump delay");
    CounterRecordV11 &c = old->Counters[1];
    c.CounterType = 1, c.Preset = 500, c.LC = 1, c.Comment.assign("bottles");
    old->DiscreteInputs[11].LC = 1;
    old->DiscreteInputs[11].LadderComment.assign("stop");
    old->DiscreteOutputs[7].Comment.assign("lamp");
    old->Auxiliaries[31].LadderComment.assign("aux32");

    // Fills one SET menu slot. TextB gets the same text in every slot, yet the checks below expect
    // Line2 to stay "L1" or "L2". The "note " prefix lets them see that Comment is carried over.
    auto setItem = [&](int i, std::int32_t level, std::int32_t item, const char *text) {
        SetMenuItem &s = old->SetMenuItems[i];
        s.Level = level, s.Item = item;
        s.TextA.assign(text), s.TextB.assign("B text");
        s.Comment.assign(std::string("note ") + text);
    };
    // Every slot first gets item -1, so only the six slots set below turn into menu items.
    for (int i = 0; i < 32; ++i) {
        setItem(i, 0, -1, "unused");
    }
    // The expectations below fix how item codes map to parameters: 3 gives timer 2 tB, 30 timer 16
    // tA, 31 timer 16 tB, and 40 counter 9.
    setItem(0, 0, 3, "T2 B");      // list 1, item 1: Tmr; tB of timer 2
    setItem(1, 1, 40, "C9");       // list 2, item 1: counter 9
    setItem(2, 2, 0, "level 3");   // third level: not converted
    setItem(3, -4, 30, "T16 A");   // below 0 counts as level 1: timer 16 tA
    setItem(4, 0, 99, "odd code"); // beyond the counters: timer 1 tA
    setItem(5, 1, 31, "T16 B");    // list 2, item 2
    old->SetMenuNotes[3].NoteDuration = 12;
    old->Level1PasswordOn = 0;
    // Passwords shorter than four characters come back left-padded with zeros: "12" is expected as
    // "0012" and "7A1" as "07A1".
    old->Level1Password.assign("12");
    old->Level2Password.assign("7A1");
    // PromptA is expected as Line1 of both converted passwords.
    old->PromptA.assign("Code:");
    old->PromptB.assign("Password?");
    return old;
}

std::vector<std::uint8_t> OldFile(const ProjectModelV11 &old)
{
    return BuildV11File(old, kSeed);
}

} // namespace

TEST(ImportV11, CopiesWhatVersion11HadAndConvertsTheSetMenu)
{
    const auto old = OldProject();
    auto project = MakeProject();
    project->fileName = "previous.ldr";
    project->model.contact(1, 200) = LadderCell{kAux, 1, 0};
    ScriptedPrompt prompt;
    // A file in the old version gives Imported rather than Opened.
    ASSERT_EQ(DecodeProjectFile(*project, OldFile(*old), prompt), OpenOutcome::Imported);
    ASSERT_EQ(prompt.numbers(), std::vector<int>{67});
    EXPECT_EQ(prompt.shown()[0].icon, kIconInformation);
    // The one message is in English because the Language copied from the file is 0, the value that
    // makes english() true in OpenSwitchesToTheFilesLanguageAndTakesItsName.
    EXPECT_TRUE(prompt.shown()[0].english);
    // The name is cleared. FileSave then finds no name and returns false, leaving Save As to the
    // caller, as in SaveKeepsOneBackupGeneration.
    EXPECT_EQ(project->fileName, "");
    EXPECT_FALSE(IsModified(*project));

    const ProjectModel &m = project->model;
    EXPECT_EQ(m.Language, 0);
    EXPECT_EQ(m.CommPort, 2);
    EXPECT_EQ(m.DiagramMode, 1);
    EXPECT_EQ(m.contact(1, 1).Kind, kDIn);
    EXPECT_EQ(m.contact(5, 120).Index, 16);
    EXPECT_EQ(m.link(3, 1), 7);
    EXPECT_EQ(m.coil(120).Variant, 2);
    EXPECT_EQ(m.lineComment(120).str(), "last line");
    EXPECT_TRUE(m.contact(1, 200).empty()); // the reset came first

    const TimerRecord &t = m.Timers[15];
    EXPECT_EQ(t.TimerFunction, 9);
    EXPECT_EQ(t.TimeUnit, 6);
    EXPECT_EQ(t.TA, 120);
    EXPECT_EQ(t.TB, 30);
    EXPECT_EQ(t.LC, 1);
    EXPECT_EQ(t.TAMax, 9999); // new-project bounds whatever the unit
    // Retentive has no source in the old record and reads 0.
    EXPECT_EQ(t.Retentive, 0);
    EXPECT_EQ(t.Comment.str(), "pump delay");
    EXPECT_EQ(m.Counters[1].Preset, 500);
    EXPECT_EQ(m.Counters[1].MaxSet, 65535);
    EXPECT_EQ(m.Counters[1].Comment.str(), "bottles");
    EXPECT_EQ(m.DiscreteInputs[11].LadderComment.str(), "stop");
    EXPECT_EQ(m.DiscreteOutputs[7].Comment.str(), "lamp");
    EXPECT_EQ(m.Auxiliaries[31].LadderComment.str(), "aux32");

    // Blocks 15 to 21 are taken byte for byte.
    EXPECT_EQ(std::memcmp(&m.SetMenuItems, &old->SetMenuItems,
                          offsetof(ProjectModel, Screens) - offsetof(ProjectModel, SetMenuItems)),
              0);
    // The note also reads back by field name, not only through the raw compare above.
    EXPECT_EQ(m.SetMenuNotes[3].NoteDuration, 12);

    struct Expected
    {
        int list, item;
        std::int32_t type, number;
        const char *line1;
    };
    // List 0 gathers the Level 0 slots 0 and 4 and the Level -4 slot 3, in slot order. List 1
    // gathers the Level 1 slots 1 and 5. Slot 2 with Level 2 gives no item.
    const Expected items[] = {
        {0, 0, 1, 2, "T2 B"}, {0, 1, 0, 16, "T16 A"}, {0, 2, 0, 1, "odd code"},
        {1, 0, 2, 9, "C9"},   {1, 1, 1, 16, "T16 B"},
    };
    for (const Expected &e : items) {
        const MenuItem &item = m.MenuItems[e.list][e.item];
        EXPECT_EQ(item.EndMark, 0) << e.line1;
        EXPECT_EQ(item.ItemType, e.type) << e.line1;
        EXPECT_EQ(item.ParamNo, e.number) << e.line1;
        EXPECT_EQ(item.Line1.str(), e.line1);
        EXPECT_EQ(item.Comment.str(), std::string("note ") + e.line1);
        EXPECT_EQ(item.Line2.str(), "L" + std::to_string(e.list + 1)); // kept
        // Every converted item is expected with Column 6.
        EXPECT_EQ(item.Column, 6);
    }
    // The item right after the last converted one ends each list. Three items in list 0 put the
    // mark at [0][3], and two in list 1 put it at [1][2].
    EXPECT_EQ(m.MenuItems[0][3].EndMark, 1);
    EXPECT_EQ(m.MenuItems[1][2].EndMark, 1);
    EXPECT_EQ(m.MenuItems[2][0].EndMark, 1); // level 3 is not converted

    EXPECT_EQ(m.MenuPasswords[0].Line1.str(), "Code:");
    EXPECT_EQ(m.MenuPasswords[0].Password.str(), "0012");
    // PasswordActive of the first password follows Level1PasswordOn, 0 here. The second password
    // is expected active.
    EXPECT_EQ(m.MenuPasswords[0].PasswordActive, 0);
    EXPECT_EQ(m.MenuPasswords[1].Line1.str(), "Code:");
    EXPECT_EQ(m.MenuPasswords[1].Password.str(), "07A1");
    EXPECT_EQ(m.MenuPasswords[1].PasswordActive, 1);
    // No old field feeds the third password, and its expected value is none of the old texts.
    EXPECT_EQ(m.MenuPasswords[2].Password.str(), "8361");
}

TEST(ImportV11, FirstLevelPasswordFollowsItsSwitch)
{
    auto old = OldProject();
    // Only the switch differs from OldProject, so the change in PasswordActive comes from it
    // alone.
    old->Level1PasswordOn = 1;
    auto project = MakeProject();
    ScriptedPrompt prompt;
    ASSERT_EQ(DecodeProjectFile(*project, OldFile(*old), prompt), OpenOutcome::Imported);
    EXPECT_EQ(project->model.MenuPasswords[0].PasswordActive, 1);
}

TEST(ImportV11, DamagedFilesLeaveANewProject)
{
    const auto old = OldProject();
    auto flipped = OldFile(*old);
    // One bit is flipped in the scrambled body. The other two cases build valid files whose header
    // words the importer does not accept.
    flipped[9000] ^= 0x40;
    auto wrongVersion = *old;
    wrongVersion.FileVersion = 12;
    auto wrongDevice = *old;
    // 256 is the device code that a version 2.3 save writes (see Version23FileLayout), so even a
    // current device code in an old file is refused.
    wrongDevice.DeviceCode = 256;
    const std::pair<const char *, std::vector<std::uint8_t>> cases[] = {
        {"flipped byte", flipped},
        {"version word", OldFile(wrongVersion)},
        {"device code", OldFile(wrongDevice)},
    };
    const auto fresh = MakeProject();
    for (const auto &[name, file] : cases) {
        auto project = MakeProject();
        // Four edits, so the byte compare below can only pass if the refusal reset the whole
        // project.
        project->model.Language = 0;
        project->model.contact(2, 9) = LadderCell{kCnt, 4, 0};
        project->model.Timers[3].TA = 77;
        project->fileName = "previous.ldr";
        ScriptedPrompt prompt;
        EXPECT_EQ(DecodeProjectFile(*project, file, prompt), OpenOutcome::Refused) << name;
        EXPECT_EQ(prompt.numbers(), std::vector<int>{66}) << name;
        EXPECT_FALSE(prompt.shown()[0].english) << name; // a new project speaks Turkish
        // A damaged current-version file leaves the model as it was
        // (DamagedFilesGiveMessage47AndChangeNothing). A refused old file instead leaves a new
        // project.
        EXPECT_EQ(std::memcmp(&project->model, &fresh->model, sizeof(ProjectModel)), 0) << name;
        EXPECT_EQ(project->fileName, "") << name;
        EXPECT_FALSE(IsModified(*project)) << name;
    }
}

TEST(ImportV11, ImportedProjectSavedAndOpenedKeepsLines1To120Only)
{
    TempDir dir;
    const std::string oldName = dir.file("old.ldr");
    ziru::test::WriteBytes(oldName, OldFile(*OldProject()));
    auto project = MakeProject();
    ScriptedPrompt prompt;
    // Opening from disk behaves like decoding bytes: the result is Imported and there is no file
    // name.
    ASSERT_EQ(OpenLadderFile(*project, oldName, prompt), OpenOutcome::Imported);
    EXPECT_EQ(project->fileName, "");
    ASSERT_TRUE(SaveFile(*project, dir.file("new.ldr"), kFileVersion23, prompt));

    auto reopened = MakeProject();
    // The saved copy is a current file, so it opens as Opened without conversion.
    ASSERT_EQ(OpenLadderFile(*reopened, dir.file("new.ldr"), prompt), OpenOutcome::Opened);
    EXPECT_EQ(std::memcmp(&reopened->model, &project->model, sizeof(ProjectModel)), 0);
    EXPECT_EQ(reopened->model.contact(5, 120).Kind, kTmr);
    for (int line = 121; line <= kLadderLines; ++line) {
        for (int column = 1; column <= kContactColumns; ++column) {
            ASSERT_TRUE(reopened->model.contact(column, line).empty());
            ASSERT_EQ(reopened->model.link(column, line), 0);
        }
        ASSERT_TRUE(reopened->model.coil(line).empty());
        ASSERT_TRUE(reopened->model.lineComment(line).empty());
    }
}
