// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/bilingual_text.h"

#include <cstdint>
#include <string>
#include <string_view>

// The operand catalogue: kind codes, their prefixes and index ranges, which kinds may
// stand as a contact or a coil, contact variants and coil types.
namespace ziru {

struct ProjectModel;

enum OperandKind : std::int32_t {
    kEmpty = 0,
    kWire = 1,
    kDIn = 2,
    kDQ = 3,
    kAux = 4,
    kTmr = 5,
    kCnt = 6,
    kInverter = 7,
    kDInFlt = 8,
    kScr = 9,
    kSmA = 10,
    kSmB = 11,
    kKey = 12,
    kKeyFlt = 13,
    kCntCmp = 14,
    kFstCnt = 15,
    kSysFlag = 16,
    kTmrTick = 17,
    kAnCmp = 18,
    kPswd = 19,
    kCfgFlg = 20,
    kRTCWA = 21,
    kRTCYA = 22,
};
constexpr int kKindCount = 23;

enum ContactVariant : std::int32_t {
    kNormallyOpen = 0,
    kNormallyClosed = 1,
    kRisingEdge = 2,
    kFallingEdge = 3,
};

// System flags (kind 16) by index.
enum SystemFlag : std::int32_t {
    kPowerONRst = 1,
    kErrRetention = 2,
    kErrPTC1 = 3,
    kErrPTC2 = 4,
    kErrCommAny = 5,
    kErrCommG1 = 6,
    kErrRTC = 7,
};

// State machine coils (kinds 10 and 11) by index; 5..20 are the inputs In1..In16.
enum StateMachineCoil : std::int32_t {
    kSmRst = 1,
    kSmJmp = 2,
    kSmInt = 3,
    kSmEn = 4,
    kSmIn1 = 5,
};

// Coil types of DQ, Aux and Scr coils (Scr type 1 is the timed coil).
enum CoilType : std::int32_t {
    kCoilLevel = 0,
    kCoilToggle = 1, // DQ/Aux: toggle on pulse; Scr: timed with rising edge
    kCoilSetLatch = 2,
    kCoilResetLatch = 3,
    kCoilSetPulse = 4,
    kCoilResetPulse = 5,
};
// Coil types of timer and counter coils.
enum TimerCoilType : std::int32_t { kTmrStart = 0, kTmrReset = 1, kTmrGate = 2 };
enum CounterCoilType : std::int32_t { kCntCount = 0, kCntReset = 1, kCntDirection = 2 };

bool IsValidKind(std::int32_t kind);
bool IsContactKind(std::int32_t kind); // kinds that may stand in a contact cell (1 and 7 too)
bool IsCoilKind(std::int32_t kind);

// The prefix of a kind ("DIn", "CntCmp"); empty for kinds without one.
std::string_view KindPrefix(std::int32_t kind);

// Largest index of a kind as a contact or as a coil; 0 for kinds 0, 1, 7 and unknown kinds.
int ContactIndexLimit(std::int32_t kind);
int CoilIndexLimit(std::int32_t kind);

// Number of coil types a coil kind offers (DQ/Aux/Scr 6, Tmr/Cnt 3, others 1).
int CoilTypeCount(std::int32_t kind);

// Whether a contact kind offers variants; rising and falling edges are not offered
// for kinds 19 to 22.
bool KindHasVariants(std::int32_t kind);
int ContactVariantCount(std::int32_t kind);

std::string_view SystemFlagName(std::int32_t index); // empty outside 1..7

// Texts as the diagram, messages and printouts show them. ASCII only.
std::string ContactText(std::int32_t index, std::int32_t kind);
std::string CoilText(std::int32_t index, std::int32_t kind);

// Bilingual captions.
BilingualText ContactVariantCaption(std::int32_t variant);
BilingualText CoilTypeCaption(std::int32_t kind, std::int32_t type);
BilingualText ContactMenuKindCaption(std::int32_t kind);
BilingualText CoilMenuKindCaption(std::int32_t kind);

// The operand's ladder comment (Windows-1254 bytes) and its LC flag, looked up by
// kind and index, and the free comment of its record (a clock alarm's first channel).
// Kinds without a record, and indices outside the kind's range, give empty texts and
// flag 0.
struct OperandComment
{
    std::string text;
    std::int32_t lc = 0;
    std::string comment;
};
OperandComment ContactComment(const ProjectModel &model, std::int32_t index, std::int32_t kind);
OperandComment CoilComment(const ProjectModel &model, std::int32_t index, std::int32_t kind);

} // namespace ziru
