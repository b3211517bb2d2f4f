// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/operand_counts.h"
#include "model/records_alarms.h"
#include "model/records_comparators.h"
#include "model/records_io.h"
#include "model/records_screens.h"
#include "model/records_state_machine.h"
#include "model/records_timers.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

// The project model: 40 fixed-layout blocks in the order of the project file. The
// struct's bytes are the file body's bytes (unscrambled), so a block is read and
// written as raw bytes and the modification snapshot is a plain byte copy.
namespace ziru {

constexpr int kLadderLines = 256;
constexpr int kContactColumns = 5;
constexpr int kLinkColumns = 5;

constexpr std::int32_t kFileVersion22 = 514;
constexpr std::int32_t kFileVersion23 = 515;
constexpr std::int32_t kDeviceCode = 256;

// A contact or coil: kind (0..22), 1-based index, contact variant or coil type.
struct LadderCell
{
    Int32Le Kind;
    Int32Le Index;
    Int32Le Variant;

    bool empty() const { return Kind == 0; }
    void clear() { Kind = 0, Index = 0, Variant = 0; }
};
static_assert(sizeof(LadderCell) == 12);

using LineCommentText = ShortString<38>;

struct ProjectModel
{
    Int32Le FileVersion;                                        // block 1
    Int32Le DeviceCode;                                         // block 2
    Int32Le Language;                                           // block 3: 0 English, else Turkish
    Int32Le CommPort;                                           // block 4: 1..4
    Int32Le DiagramMode;                                        // block 5: 0 ladder, 1 electrical
    LadderCell Contacts[kContactColumns][kLadderLines];         // block 6, column by column
    Int32Le Links[kLinkColumns][kLadderLines];                  // block 7, column by column
    LadderCell Coils[kLadderLines];                             // block 8
    LineCommentText LineComments[kLadderLines];                 // block 9
    TimerRecord Timers[kTimerCount];                            // block 10
    CounterRecord Counters[kCounterCount];                      // block 11
    DiscreteInputRecord DiscreteInputs[kDiscreteInputCount];    // block 12
    DiscreteOutputRecord DiscreteOutputs[kDiscreteOutputCount]; // block 13
    AuxiliaryRecord Auxiliaries[kAuxiliaryCount];               // block 14
    SetMenuItem SetMenuItems[kSetMenuItemCount];                // block 15
    SetMenuNote SetMenuNotes[kSetMenuNoteCount];                // block 16
    std::uint8_t Level1PasswordOn = {};                         // block 17
    PasswordText Level1Password;                                // block 18
    PasswordText Level2Password;                                // block 19
    LcdText PromptA;                                            // block 20
    LcdText PromptB;                                            // block 21
    ScreenRecord Screens[kScreenCount];                         // block 22
    ScreenSettings Display;                                     // block 23
    MenuItem MenuItems[kMenuLevels][kMenuItemsPerLevel];        // block 24
    MenuLevelPassword MenuPasswords[kMenuLevels];               // block 25
    StateMachineBlock StateMachines;                            // block 26
    DiscreteInputRecord Keys[kKeyCount];                        // block 27
    CounterComparatorRecord CounterComparators[kCounterComparatorCount]; // block 28
    FastCounterRecord FastCounters[kFastCounterCount];                   // block 29
    SystemFlagRecord SystemFlags[kSystemFlagRecordCount];                // block 30
    AnalogInputRecord AnalogInputs[kAnalogInputCount];                   // block 31
    TimerTickRecord TimerTicks[kTimerTickCount];                         // block 32
    AnalogComparatorRecord AnalogComparators[kAnalogComparatorCount];    // block 33
    ConfigFlagRecord ConfigFlags[kConfigFlagCount];       // block 34 (version 2.3 only)
    PasswordFlagRecord PasswordFlags[kPasswordFlagCount]; // block 35 (version 2.3 only)
    Int32Le TransferSpeed;                                // block 36: 1 fast, 2 normal
    WeeklyAlarmRecord WeeklyAlarms[kWeeklyAlarmCount];    // block 37
    YearlyAlarmRecord YearlyAlarms[kYearlyAlarmCount];    // block 38
    Int32Le DaylightSaving;                               // block 39
    Int32Le TimeZone;                                     // block 40

    // 1-based accessors; callers keep column 1..5 and line 1..256.
    LadderCell &contact(int column, int line) { return Contacts[column - 1][line - 1]; }
    const LadderCell &contact(int column, int line) const
    {
        return Contacts[column - 1][line - 1];
    }
    Int32Le &link(int column, int line) { return Links[column - 1][line - 1]; }
    const Int32Le &link(int column, int line) const { return Links[column - 1][line - 1]; }
    LadderCell &coil(int line) { return Coils[line - 1]; }
    const LadderCell &coil(int line) const { return Coils[line - 1]; }
    LineCommentText &lineComment(int line) { return LineComments[line - 1]; }
    const LineCommentText &lineComment(int line) const { return LineComments[line - 1]; }
    ScreenPage &page(int screen, int page) { return Screens[screen].Pages[page - 1]; }
    const ScreenPage &page(int screen, int page) const { return Screens[screen].Pages[page - 1]; }

    bool english() const { return Language == 0; }
};

constexpr std::size_t kModelBytes = 117277; // the body of a version 2.3 file
static_assert(sizeof(ProjectModel) == kModelBytes);
static_assert(alignof(ProjectModel) == 1);

// Offsets of the blocks within the model image (the file offset less the 20-byte header).
static_assert(offsetof(ProjectModel, Contacts) == 40 - 20);
static_assert(offsetof(ProjectModel, Links) == 15400 - 20);
static_assert(offsetof(ProjectModel, Coils) == 20520 - 20);
static_assert(offsetof(ProjectModel, LineComments) == 23592 - 20);
static_assert(offsetof(ProjectModel, Timers) == 33576 - 20);
static_assert(offsetof(ProjectModel, Counters) == 37032 - 20);
static_assert(offsetof(ProjectModel, DiscreteInputs) == 39976 - 20);
static_assert(offsetof(ProjectModel, DiscreteOutputs) == 42104 - 20);
static_assert(offsetof(ProjectModel, Auxiliaries) == 43544 - 20);
static_assert(offsetof(ProjectModel, SetMenuItems) == 47192 - 20);
static_assert(offsetof(ProjectModel, SetMenuNotes) == 50008 - 20);
static_assert(offsetof(ProjectModel, Level1PasswordOn) == 50712 - 20);
static_assert(offsetof(ProjectModel, Level1Password) == 50713 - 20);
static_assert(offsetof(ProjectModel, Level2Password) == 50718 - 20);
static_assert(offsetof(ProjectModel, PromptA) == 50723 - 20);
static_assert(offsetof(ProjectModel, PromptB) == 50740 - 20);
static_assert(offsetof(ProjectModel, Screens) == 50757 - 20);
static_assert(offsetof(ProjectModel, Display) == 69237 - 20);
static_assert(offsetof(ProjectModel, MenuItems) == 69249 - 20);
static_assert(offsetof(ProjectModel, MenuPasswords) == 78849 - 20);
static_assert(offsetof(ProjectModel, StateMachines) == 79017 - 20);
static_assert(offsetof(ProjectModel, Keys) == 98729 - 20);
static_assert(offsetof(ProjectModel, CounterComparators) == 98957 - 20);
static_assert(offsetof(ProjectModel, FastCounters) == 103949 - 20);
static_assert(offsetof(ProjectModel, SystemFlags) == 104101 - 20);
static_assert(offsetof(ProjectModel, AnalogInputs) == 105253 - 20);
static_assert(offsetof(ProjectModel, TimerTicks) == 105509 - 20);
static_assert(offsetof(ProjectModel, AnalogComparators) == 105653 - 20);
static_assert(offsetof(ProjectModel, ConfigFlags) == 109365 - 20);
static_assert(offsetof(ProjectModel, PasswordFlags) == 109669 - 20);
static_assert(offsetof(ProjectModel, TransferSpeed) == 109989 - 20);
static_assert(offsetof(ProjectModel, WeeklyAlarms) == 109993 - 20);
static_assert(offsetof(ProjectModel, YearlyAlarms) == 113961 - 20);
static_assert(offsetof(ProjectModel, DaylightSaving) == 117289 - 20);
static_assert(offsetof(ProjectModel, TimeZone) == 117293 - 20);

// Bytes of blocks 1..33, the whole body of a version 2.2 file.
constexpr std::size_t kModelBytesV22 = offsetof(ProjectModel, ConfigFlags);
static_assert(kModelBytesV22 == 109345);

// The model's image: the raw bytes of all 40 blocks.
inline std::span<const std::uint8_t, kModelBytes> ModelBytes(const ProjectModel &m)
{
    return std::span<const std::uint8_t, kModelBytes>(reinterpret_cast<const std::uint8_t *>(&m),
                                                      kModelBytes);
}
inline std::span<std::uint8_t, kModelBytes> ModelBytes(ProjectModel &m)
{
    return std::span<std::uint8_t, kModelBytes>(reinterpret_cast<std::uint8_t *>(&m), kModelBytes);
}

// Link codes 0..11 and the sides each joins.
namespace link_sides {
inline bool JoinsRight(std::int32_t code)
{
    return code == 1 || code == 2 || code == 3 || code == 4 || code == 7 || code == 9 ||
           code == 11;
}
inline bool JoinsLeft(std::int32_t code)
{
    return code == 1 || code == 2 || code == 3 || code == 5 || code == 7 || code == 8 ||
           code == 10;
}
inline bool JoinsUp(std::int32_t code)
{
    return code == 3 || code == 4 || code == 5 || code == 6 || code == 7 || code == 10 ||
           code == 11;
}
inline bool JoinsDown(std::int32_t code)
{
    return code == 2 || code == 4 || code == 5 || code == 6 || code == 7 || code == 8 || code == 9;
}
} // namespace link_sides

} // namespace ziru
