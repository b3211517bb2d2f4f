// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/user_prompt.h"
#include "model/keystream.h"
#include "model/project.h"

#include <cstddef>
#include <span>
#include <vector>

// Projects of the first program generation (version 1.1) and their import into the
// current model. Nothing is ever written in this format by the editor; the builder below
// exists for tests and fuzzing.
namespace ziru {

constexpr std::size_t kV11FileSize = 25760;
constexpr int kV11LadderLines = 120;
constexpr std::int32_t kV11Version = 11;
constexpr std::int32_t kV11DeviceCode = 1;

struct TimerRecordV11
{
    Int32Le TimerFunction;
    Int32Le TimeUnit;
    Int32Le TA;
    Int32Le TB;
    Int32Le LC;
    LadderCommentText LadderComment;
    CommentText Comment;
    std::uint8_t Padding[1] = {};
};
static_assert(sizeof(TimerRecordV11) == 88);

struct CounterRecordV11
{
    Int32Le CounterType;
    Int32Le Preset;
    Int32Le LC;
    LadderCommentText LadderComment;
    CommentText Comment;
    std::uint8_t Padding[1] = {};
};
static_assert(sizeof(CounterRecordV11) == 80);

// Discrete inputs, outputs and auxiliary relays share this record.
struct IoRecordV11
{
    Int32Le LC;
    LadderCommentText LadderComment;
    CommentText Comment;
    std::uint8_t Padding[1] = {};
};
static_assert(sizeof(IoRecordV11) == 72);

// The unscrambled body of a version 1.1 file (everything after the 20-byte header; the
// keystream covers all of it, the three unused bytes at the end included).
struct ProjectModelV11
{
    Int32Le FileVersion; // 11
    Int32Le DeviceCode;  // 1
    Int32Le Language;
    Int32Le CommPort;
    Int32Le DiagramMode;
    LadderCell Contacts[kContactColumns][kV11LadderLines];
    Int32Le Links[kLinkColumns][kV11LadderLines];
    LadderCell Coils[kV11LadderLines];
    LineCommentText LineComments[kV11LadderLines];
    TimerRecordV11 Timers[16];
    CounterRecordV11 Counters[16];
    IoRecordV11 DiscreteInputs[12];
    IoRecordV11 DiscreteOutputs[8];
    IoRecordV11 Auxiliaries[32];
    SetMenuItem SetMenuItems[32];
    SetMenuNote SetMenuNotes[8];
    std::uint8_t Level1PasswordOn = {};
    PasswordText Level1Password;
    PasswordText Level2Password;
    LcdText PromptA;
    LcdText PromptB;
    std::uint8_t Unused[3] = {};
};
static_assert(sizeof(ProjectModelV11) == kV11FileSize - kFileHeaderSize);
static_assert(alignof(ProjectModelV11) == 1);
static_assert(offsetof(ProjectModelV11, Contacts) == 40 - 20);
static_assert(offsetof(ProjectModelV11, Links) == 7240 - 20);
static_assert(offsetof(ProjectModelV11, Coils) == 9640 - 20);
static_assert(offsetof(ProjectModelV11, LineComments) == 11080 - 20);
static_assert(offsetof(ProjectModelV11, Timers) == 15760 - 20);
static_assert(offsetof(ProjectModelV11, Counters) == 17168 - 20);
static_assert(offsetof(ProjectModelV11, DiscreteInputs) == 18448 - 20);
static_assert(offsetof(ProjectModelV11, DiscreteOutputs) == 19312 - 20);
static_assert(offsetof(ProjectModelV11, Auxiliaries) == 19888 - 20);
static_assert(offsetof(ProjectModelV11, SetMenuItems) == 22192 - 20);
static_assert(offsetof(ProjectModelV11, SetMenuNotes) == 25008 - 20);
static_assert(offsetof(ProjectModelV11, Level1PasswordOn) == 25712 - 20);
static_assert(offsetof(ProjectModelV11, Level1Password) == 25713 - 20);
static_assert(offsetof(ProjectModelV11, Level2Password) == 25718 - 20);
static_assert(offsetof(ProjectModelV11, PromptA) == 25723 - 20);
static_assert(offsetof(ProjectModelV11, PromptB) == 25740 - 20);

// Imports a whole version 1.1 file into a project that Initialize_All has just reset.
// Shows message 66 and leaves the model untouched when the file is damaged or foreign
// (wrong size, magic, checksum, version word or device code); otherwise fills the model,
// converts the SET menu into the menu designer's lists and shows message 67.
bool ImportV11(Project &project, std::span<const std::uint8_t> file, UserPrompt &prompt);

// Copies what version 1.1 had into the model and converts its SET menu (steps after the
// file checks; no message).
void ConvertV11(ProjectModel &model, const ProjectModelV11 &old);

// A version 1.1 file holding `body`, scrambled from `seed` (fixtures and fuzzing).
std::vector<std::uint8_t> BuildV11File(const ProjectModelV11 &body, const FileSeed &seed);

} // namespace ziru
