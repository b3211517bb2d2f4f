// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project.h"

#include "model/text_codec.h"

#include <cstring>

namespace ziru {

namespace {

// Converts the UTF-8 text to Windows-1254 bytes before storing it. This is used for texts with
// Turkish letters, while the plain ASCII defaults elsewhere are assigned directly.
void SetText(auto &shortString, std::string_view utf8)
{
    shortString.assign(Utf8ToCp1254(utf8));
}

// Gives timers a TA of 10 in 0..9999, counters a preset of 10 in 0..65535, and fast counters a
// preset of 15. Every ladder comment and comment of these records is emptied.
void InitTimers(ProjectModel &m)
{
    for (auto &t : m.Timers) {
        t.TimerFunction = 0, t.Retentive = 0, t.TimeUnit = 1, t.TA = 10, t.TB = 0;
        t.TAMin = 0, t.TAMax = 9999, t.TBMin = 0, t.TBMax = 9999, t.LC = 0;
        t.LadderComment.clear(), t.Comment.clear();
    }
    for (auto &c : m.Counters) {
        c.CounterType = 0, c.Retentive = 0, c.Preset = 10, c.MinSet = 0, c.MaxSet = 65535;
        c.LC = 0, c.LadderComment.clear(), c.Comment.clear();
    }
    for (auto &f : m.FastCounters) {
        f.Preset = 15, f.LC = 0, f.LadderComment.clear(), f.Comment.clear();
    }
}

void InitInputsAndFlags(ProjectModel &m)
{
    // Discrete inputs and keys share one record type, so this one lambda resets both, with both
    // filter times at 0.
    auto initInput = [](DiscreteInputRecord &r) {
        r.LC = 0, r.FilterOn = 0, r.FilterOff = 0;
        r.LadderComment.clear(), r.Comment.clear();
    };
    for (auto &r : m.DiscreteInputs) {
        initInput(r);
    }
    for (auto &r : m.Keys) {
        initInput(r);
    }
    // Outputs, system flags and timer ticks all use DiscreteOutputRecord, which is reset to LC 0
    // and two empty comments.
    auto initPlain = [](DiscreteOutputRecord &r) {
        r.LC = 0, r.LadderComment.clear(), r.Comment.clear();
    };
    for (auto &r : m.DiscreteOutputs) {
        initPlain(r);
    }
    for (auto &r : m.SystemFlags) {
        initPlain(r);
    }
    for (auto &r : m.TimerTicks) {
        initPlain(r);
    }
    for (auto &r : m.Auxiliaries) {
        r.Retentive = 0, r.LC = 0, r.LadderComment.clear(), r.Comment.clear();
    }
    for (auto &r : m.ConfigFlags) {
        r.PowerOnValue = 0, r.LC = 0, r.LadderComment.clear(), r.Comment.clear();
    }
    // Each of the four password flags takes the default at its own position in this table.
    static constexpr const char *kDefaultPasswords[4] = {"D41A", "2C9D", "E6B1", "A5F7"};
    for (int i = 0; i < 4; ++i) {
        auto &r = m.PasswordFlags[i];
        r.Password.assign(kDefaultPasswords[i]);
        r.LC = 0, r.LadderComment.clear(), r.Comment.clear();
    }
}

void InitComparators(ProjectModel &m)
{
    for (auto &c : m.CounterComparators) {
        // Both comparator operands start as number 1 of type 0, with preset 10 in the range
        // 0..65535.
        c.ParamAType = 0, c.ParamANo = 1, c.Offset = 0, c.Operator = 0, c.ParamBType = 0;
        c.ParamBNo = 1, c.Preset = 10, c.MinSet = 0, c.MaxSet = 65535, c.LC = 0;
        c.LadderComment.clear(), c.Comment.clear(), c.PresetComment.clear();
    }
    for (auto &a : m.AnalogInputs) {
        a.Reading0V = 0, a.Reading10V = 1000, a.Samples = 3, a.LCDFormat = 0, a.Comment.clear();
    }
    for (auto &c : m.AnalogComparators) {
        c.ParamAType = 0, c.ParamANo = 1, c.Operator = 0, c.ParamBType = 0, c.ParamBNo = 1;
        c.HysNo = 1, c.FilterOn = 0, c.FilterOff = 0, c.LC = 0;
        c.LadderComment.clear(), c.Comment.clear();
        // Analog comparators start with preset 100 in 0..1000 and hysteresis 10 in 1..250.
        c.Preset = 100, c.MinSet = 0, c.MaxSet = 1000, c.PresetLCDFormat = 0;
        c.PresetComment.clear();
        c.Hys = 10, c.HysMinSet = 1, c.HysMaxSet = 250, c.HysLCDFormat = 0;
        c.HysComment.clear();
    }
}

void InitAlarms(ProjectModel &m)
{
    for (auto &alarm : m.WeeklyAlarms) {
        for (auto &ch : alarm.Channels) {
            ch.LCDProg = 0, ch.OnEnabled = 0, ch.OnTime = 0, ch.OffEnabled = 0, ch.OffTime = 0;
            for (auto &d : ch.Days) {
                d = 0;
            }
            ch.ChannelComment.clear(), ch.LC = 0, ch.LadderComment.clear();
        }
    }
    for (auto &alarm : m.YearlyAlarms) {
        // Only the first channel of each yearly alarm is reset here.
        auto &ch = alarm.Channels[0];
        ch.LCDProg = 0, ch.OnDay = 0, ch.OnMonth = 0, ch.OnYear = 0;
        ch.OffDay = 0, ch.OffMonth = 0, ch.OffYear = 0;
        ch.ChannelComment.clear(), ch.LC = 0, ch.LadderComment.clear();
    }
}

void InitStateMachines(ProjectModel &m)
{
    auto &sm = m.StateMachines;
    sm.RetentiveA = 0, sm.RetentiveB = 0;
    for (int machine = 0; machine < 2; ++machine) {
        StateRecord *rows = sm.states(machine);
        for (int r = 1; r <= kStateCount; ++r) {
            StateRecord &s = rows[r - 1];
            // Each row's two conditions lead to the following row, and the last row leads back to
            // row 1. The states of each machine therefore form a ring: row 3 goes to 4, and row
            // kStateCount goes to 1.
            const std::int32_t next = r == kStateCount ? 1 : r + 1;
            s.C1Operand = 0, s.C1Status = 0, s.C1Next = next;
            s.C2Operand = 0, s.C2Status = 0, s.C2Next = next;
            for (auto &q : s.Q) {
                q = 0;
            }
            s.TSet = 10, s.Unit = 1, s.TMin = 0, s.TMax = 9999;
            s.Comment.clear();
        }
        StateMachineAnnex &a = sm.annex(machine);
        // Each machine's annex holds 20 input entries and 16 output entries, and all of them are
        // emptied.
        for (int i = 0; i < 20; ++i) {
            a.InputLC[i] = 0, a.InputLadderComment[i].clear(), a.InputComment[i].clear();
        }
        for (int i = 0; i < 16; ++i) {
            a.OutputLC[i] = 0, a.OutputLadderComment[i].clear(), a.OutputComment[i].clear();
        }
    }
}

void InitScreens(ProjectModel &m)
{
    for (int s = 0; s < kScreenCount; ++s) {
        for (int p = 1; p <= kPagesPerScreen; ++p) {
            ScreenPage &page = m.page(s, p);
            // Pages are counted from 1 in page(s, p), and only page 1 of each screen starts
            // active.
            page.Active = p == 1 ? 1 : 0;
            page.Column = 12, page.Row = 1, page.Duration = 3, page.Backlight = 1;
            page.ParamType = 0, page.ParamNo = 1, page.Loops = 10, page.LC = 0;
            page.LadderComment.clear(), page.Comment.clear();
            page.Line1.clear(), page.Line2.clear();
        }
        // The first page of screen 0 gets the welcome lines. Every other screen's first page gets
        // a Turkish line and an English line with its number, for example "3. Ekran" and "3.
        // Screen".
        ScreenPage &first = m.page(s, 1);
        if (s == 0) {
            first.Line1.assign("   ZIRU - LX7");
            first.Line2.assign(kMakerWebAddress);
        } else {
            first.Line1.assign(std::to_string(s) + ". Ekran");
            first.Line2.assign(std::to_string(s) + ". Screen");
        }
    }
    m.Display.FlashOnTime = 5, m.Display.FlashOffTime = 5, m.Display.IOScreenBacklight = 1;
}

void InitMenus(ProjectModel &m)
{
    for (int k = 1; k <= kMenuLevels; ++k) {
        for (int i = 1; i <= kMenuItemsPerLevel; ++i) {
            // The arrays are indexed from 0 while levels and items count from 1. Item 2 of level 1
            // gets "  Parameter 2" and "L1".
            MenuItem &item = m.MenuItems[k - 1][i - 1];
            item.EndMark = 1;
            item.Line1.assign("  Parameter " + std::to_string(i));
            item.Line2.assign("L" + std::to_string(k));
            item.Column = 6, item.Row = 2, item.ItemType = 0, item.ParamNo = 1;
            item.Comment.clear();
        }
        MenuLevelPassword &level = m.MenuPasswords[k - 1];
        SetText(level.Line1, "Şifre / Password");
        level.Line2.assign("L" + std::to_string(k) + ":");
        // Of the menu levels, only level 3 starts with its password active.
        level.Column = 7, level.Row = 2, level.PasswordActive = k == 3 ? 1 : 0;
        level.Password.assign("8361");
    }
}

void InitSetMenu(ProjectModel &m)
{
    for (int i = 1; i <= 32; ++i) {
        SetMenuItem &item = m.SetMenuItems[i - 1];
        // Item -1 means the set-menu entry points at no menu item until one is assigned.
        item.Level = 0, item.Item = -1;
        item.TextA.assign("Parametre " + std::to_string(i));
        item.TextB.assign("Parameter " + std::to_string(i));
        item.Comment.clear();
    }
    for (int i = 1; i <= 8; ++i) {
        SetMenuNote &note = m.SetMenuNotes[i - 1];
        note.Item = -1, note.NoteDuration = 0;
        note.TextA.assign("Bilgi Notu:" + std::to_string(i));
        note.TextB.assign("Info Note: " + std::to_string(i));
        note.Comment.clear();
    }
    m.Level1PasswordOn = 0;
    m.Level1Password.assign("8361");
    m.Level2Password.assign("8361");
    SetText(m.PromptA, "     Şifre:");
    m.PromptB.assign("    Password:");
}

} // namespace

void InitializeLadder(ProjectModel &m)
{
    // The ladder blocks are zeroed byte by byte. A cell of all zeros is kind 0 with index 0 and
    // variant 0, which the place texts show as "empty".
    std::memset(&m.Contacts, 0, sizeof m.Contacts);
    std::memset(&m.Links, 0, sizeof m.Links);
    std::memset(&m.Coils, 0, sizeof m.Coils);
    for (auto &c : m.LineComments) {
        c.clear();
    }
    InitTimers(m);
    InitInputsAndFlags(m);
    InitComparators(m);
    InitAlarms(m);
    InitStateMachines(m);
    InitScreens(m);
    InitMenus(m);
    InitSetMenu(m);
    m.DaylightSaving = 1;
    m.TimeZone = 2;
}

void Initialize_All(Project &project)
{
    InitializeLadder(project.model);
    // Runs after InitializeLadder so that these settings are set on top of the reset model. The
    // history is cleared so that undo cannot reach into the previous project.
    project.model.Language = 1;
    project.model.CommPort = 1;
    project.model.TransferSpeed = 1;
    project.model.DiagramMode = 0;
    project.fileName.clear();
    project.history.Clear();
}

void ClearContact_Link(ProjectModel &m, int column, int line)
{
    // Clears both the contact and the link code of the cell, so an emptied cell keeps no link.
    m.contact(column, line).clear();
    m.link(column, line) = 0;
}

void ClearCoil_Comment(ProjectModel &m, int line)
{
    m.coil(line).clear();
    m.lineComment(line).clear();
}

void TakeSnapshot(Project &project)
{
    // The snapshot is a byte copy of the whole model image, and IsModified compares against it
    // byte for byte.
    const auto bytes = ModelBytes(project.model);
    project.snapshot.assign(bytes.begin(), bytes.end());
}

bool IsModified(const Project &project)
{
    // The sizes are compared first, so memcmp never reads past the shorter buffer. Any differing
    // byte counts as a change, including unused bytes after a text's length.
    const auto bytes = ModelBytes(project.model);
    return project.snapshot.size() != bytes.size() ||
           std::memcmp(project.snapshot.data(), bytes.data(), bytes.size()) != 0;
}

std::unique_ptr<Project> MakeProject()
{
    // The snapshot is taken right after initialising, so a new project reports unmodified until it
    // is edited.
    auto project = std::make_unique<Project>();
    Initialize_All(*project);
    TakeSnapshot(*project);
    return project;
}

} // namespace ziru
