// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/operands.h"

#include "model/ladder_declarations.h"

#include <array>

namespace ziru {

namespace {

// Describes each ladder operand kind in one table indexed by kind number, and answers every kind,
// name, caption and comment query from it. Each row holds the name prefix, the contact and coil
// index ranges, the number of coil types and the menu captions. Info falls back to the empty first
// row for a kind out of range, so an unknown kind gets an empty prefix, zero limits and empty
// captions. Names are the prefix plus a 1-based index, except system flags, which come from their
// own table, and machine coils, which use fixed words and then In n. Comment lookups check the
// index against the same limits and then read the project record that matches the kind.
struct KindInfo
{
    std::string_view prefix;
    int contactLimit; // 0: not a contact kind with an index
    int coilLimit;    // 0: not a coil kind
    int coilTypes;
    BilingualText contactMenu;
    BilingualText coilMenu;
};

// Both texts empty; returned wherever a kind or type has no caption.
constexpr BilingualText kNone{"", ""};

// clang-format off
constexpr std::array<KindInfo, kKindCount> kKinds{{
    {"", 0, 0, 0, kNone, kNone},
    {"", 0, 0, 0, {"Link", "Bağlantı"}, kNone},
    {"DIn", kDiscreteInputCount, 0, 0, {"DIn - Discrete Input", "DIn - Sayısal Giriş"}, kNone},
    {"DQ", kDiscreteOutputCount, kDiscreteOutputCount, 6, {"DQ  - Discrete Output", "DQ  - Sayısal Çıkış"},
                      {"DQ  - Discrete Output", "DQ  - Sayısal Çıkış"}},
    {"Aux", kAuxiliaryCount, kAuxiliaryCount, 6, {"Aux - Auxiliary Coil", "Aux - Yardımcı Röle"},
                       {"Aux - Auxiliary Relay", "Aux - Yardımcı Röle"}},
    {"Tmr", kTimerCount, kTimerCount, 3, {"Tmr - Timer", "Tmr - Zaman Rölesi"}, {"Tmr - Timer", "Tmr - Zaman Rölesi"}},
    {"Cnt", kCounterCount, kCounterCount, 3, {"Cnt - Counter", "Cnt - Sayıcı"}, {"Cnt - Counter", "Cnt - Sayıcı"}},
    {"", 0, 0, 0, {"Inverter", "Değil - İnvertör"}, kNone},
    {"DInFlt", kDiscreteInputCount, 0, 0, {"DInFlt - Filtered Discrete Input", "DInFlt - Filtreli Sayısal Giriş"}, kNone},
    {"Scr", 0, kRuntimeScreenCount, 6, kNone, {"Scr - Run Time Screen", "Scr - Güncel Ekran"}},
    {"SmAQ", kStateMachineOutputCount, kStateMachineCoilCount, 1, {"SmAQ - State Machine A", "SmAQ - Durum Makinesi A"},
                        {"SmAIn - State Machine A", "SmAIn - Durum Makinesi A"}},
    {"SmBQ", kStateMachineOutputCount, kStateMachineCoilCount, 1, {"SmBQ - State Machine B", "SmBQ - Durum Makinesi B"},
                        {"SmBIn - State Machine B", "SmBIn - Durum Makinesi B"}},
    {"Key", kKeyCount, 0, 0, {"Key - Front Panel F Key", "Key - Ön Panel F Tuşu"}, kNone},
    {"KeyFlt", kKeyCount, 0, 0, {"KeyFlt - Filtered Front Panel F Key", "KeyFlt - Filtreli Ön Panel F Tuşu"}, kNone},
    {"CntCmp", kCounterComparatorCount, 0, 0, {"CntCmp - Counter Comparator", "CntCmp - Sayıcı Karşılaştırıcısı"}, kNone},
    {"FstCnt", kFastCounterCount, 0, 0, {"FstCnt - Fast Counter", "FstCnt - Hızlı Sayıcı"}, kNone},
    {"", kSystemFlagCount, 0, 0, {"Sys - System Flags", "Sys - Sistem Kontakları"}, kNone},
    {"TmrTick", 0, kTimerTickCount, 1, kNone, {"TmrTick - Timer Tick", "TmrTick - Zaman Rölesi Tiki"}},
    {"AnCmp", kAnalogComparatorCount, 0, 0, {"AnCmp - Analog Comparator", "AnCmp - Analog Karşılaştırıcı"}, kNone},
    {"Pswd", kPasswordFlagCount, 0, 0, {"Pswd - Special Password Flags", "Pswd - Özel Şifre Kontakları"}, kNone},
    {"CfgFlg", kConfigFlagCount, 0, 0, {"CfgFlg - Configuration Flags", "CfgFlg - Konfigürasyon Kontakları"}, kNone},
    {"RTCWA", kWeeklyAlarmCount, 0, 0, {"RTCWA - Weekly Alarms", "RTCWA - Haftalık Alarmlar"}, kNone},
    {"RTCYA", kYearlyAlarmCount, 0, 0, {"RTCYA - Yearly Alarms", "RTCYA - Yıllık Alarmlar"}, kNone},
}};

// Slot 0 is empty so that a flag's index selects its name directly. SystemFlagName only reads
// slots 1..7.
constexpr std::array<std::string_view, 8> kSystemFlagNames{
    "", "PowerONRst", "ErrRetention", "ErrPTC1", "ErrPTC2", "ErrCommAny", "ErrCommG1", "ErrRTC"};

// Indexed by contact variant 0..3. Kinds with two variants use only the first two.
constexpr std::array<BilingualText, 4> kVariantCaptions{{
    {"Normally Open", "Normalde Açık"},
    {"Normally Closed", "Normalde Kapalı"},
    {"Rising Edge", "Yükselen Kenar"},
    {"Falling Edge", "Düşen Kenar"},
}};

// Indexed by coil type and shared by DQ and Aux. Its size matches the coil type count of 6 in
// their table rows.
constexpr std::array<BilingualText, 6> kOutputCoilTypes{{
    {"Coil Type", "Bobin, seviye"},
    {"Toggle, pulse", "Evirme, tetik"},
    {"SET, latch", "SET, seviye"},
    {"RESET, latch", "RESET, seviye"},
    {"SET, pulse", "SET, tetik"},
    {"RESET, pulse", "RESET, tetik"},
}};
constexpr std::array<BilingualText, 3> kTimerCoilTypes{{
    {"START", "Başlat - START"},
    {"RESET", "Sıfırla - RESET"},
    {"GATE", "Dondur - GATE"},
}};
constexpr std::array<BilingualText, 3> kCounterCoilTypes{{
    {"Count IN", "Sayma Girişi"},
    {"Reset IN", "RESET Girişi"},
    {"Direction IN", "Yön Girişi"},
}};
// Only type 1 differs from the output coil captions.
constexpr std::array<BilingualText, 6> kScreenCoilTypes{{
    {"Coil Type", "Bobin, seviye"},
    {"Timed - with Ris.Edge", "Süre Ayarlı-Yük.Ken.ile"},
    {"SET, latch", "SET, seviye"},
    {"RESET, latch", "RESET, seviye"},
    {"SET, pulse", "SET, tetik"},
    {"RESET, pulse", "RESET, tetik"},
}};
// clang-format on

const KindInfo &Info(std::int32_t kind)
{
    // An out-of-range kind reads row 0, which has zero limits and empty texts.
    return IsValidKind(kind) ? kKinds[std::size_t(kind)] : kKinds[0];
}

bool InRange(std::int32_t index, int limit)
{
    return index >= 1 && index <= limit;
}

template <typename Record> OperandComment CommentOf(const Record &r)
{
    // The record type must have LadderComment, LC and Comment members. They fill the
    // OperandComment in that order.
    return {r.LadderComment.str(), r.LC, r.Comment.str()};
}

// An alarm's notes live in its first channel.
template <typename Channel> OperandComment ChannelCommentOf(const Channel &c)
{
    return {c.LadderComment.str(), c.LC, c.ChannelComment.str()};
}

OperandComment StateMachineComment(const StateMachineAnnex &annex, bool output, std::int32_t index)
{
    // The index is 1-based. Callers check it against the kind's limits before calling.
    const auto i = std::size_t(index - 1);
    if (output) {
        return {annex.OutputLadderComment[i].str(), annex.OutputLC[i],
                annex.OutputComment[i].str()};
    }
    return {annex.InputLadderComment[i].str(), annex.InputLC[i], annex.InputComment[i].str()};
}

} // namespace

bool IsValidKind(std::int32_t kind)
{
    return kind >= 0 && kind < kKindCount;
}

bool IsContactKind(std::int32_t kind)
{
    // Wire and inverter have no index range, yet they are still placed in contact cells.
    return kind == kWire || kind == kInverter || Info(kind).contactLimit > 0;
}

bool IsCoilKind(std::int32_t kind)
{
    return Info(kind).coilLimit > 0;
}

std::string_view KindPrefix(std::int32_t kind)
{
    return Info(kind).prefix;
}

int ContactIndexLimit(std::int32_t kind)
{
    return Info(kind).contactLimit;
}

int CoilIndexLimit(std::int32_t kind)
{
    return Info(kind).coilLimit;
}

int CoilTypeCount(std::int32_t kind)
{
    return Info(kind).coilTypes;
}

bool KindHasVariants(std::int32_t kind)
{
    // Only kinds with an indexed contact range offer contact variants.
    return Info(kind).contactLimit > 0;
}

int ContactVariantCount(std::int32_t kind)
{
    if (!KindHasVariants(kind)) {
        return 1;
    }
    // Pswd, CfgFlg, RTCWA and RTCYA sit next to each other in the table and get two variants.
    // Other indexed kinds get four, and kinds without variants report 1.
    return kind >= kPswd && kind <= kRTCYA ? 2 : 4;
}

std::string_view SystemFlagName(std::int32_t index)
{
    // Any index outside 1..7 gives an empty view.
    return InRange(index, 7) ? kSystemFlagNames[std::size_t(index)] : std::string_view();
}

std::string ContactText(std::int32_t index, std::int32_t kind)
{
    if (kind == kSysFlag) {
        return std::string(SystemFlagName(index));
    }
    // Empty, wire, inverter and invalid kinds have no printable name. Otherwise the prefix and
    // index are joined as given, so kind kDIn with index 3 gives "DIn3".
    if (kind == kEmpty || kind == kWire || kind == kInverter || !IsValidKind(kind)) {
        return {};
    }
    return std::string(KindPrefix(kind)) + std::to_string(index);
}

std::string CoilText(std::int32_t index, std::int32_t kind)
{
    if (kind == kSmA || kind == kSmB) {
        const std::string machine = kind == kSmA ? "SmA" : "SmB";
        // Machine coils use four fixed words and then In numbers: index 7 falls to the default
        // case and gives "SmAIn3" (7 - 4).
        switch (index) {
        case kSmRst:
            return machine + "Rst";
        case kSmJmp:
            return machine + "Jmp";
        case kSmInt:
            return machine + "Int";
        case kSmEn:
            return machine + "En";
        default:
            return machine + "In" + std::to_string(index - 4);
        }
    }
    // Any other kind without a coil range prints nothing.
    if (!IsCoilKind(kind)) {
        return {};
    }
    return std::string(KindPrefix(kind)) + std::to_string(index);
}

BilingualText ContactVariantCaption(std::int32_t variant)
{
    return variant >= 0 && variant < 4 ? kVariantCaptions[std::size_t(variant)] : kNone;
}

BilingualText CoilTypeCaption(std::int32_t kind, std::int32_t type)
{
    // Negative types give no caption. Larger types are checked against the size of the kind's own
    // caption table.
    if (type < 0) {
        return kNone;
    }
    const auto t = std::size_t(type);
    switch (kind) {
    case kDQ:
    case kAux:
        return t < kOutputCoilTypes.size() ? kOutputCoilTypes[t] : kNone;
    case kTmr:
        return t < kTimerCoilTypes.size() ? kTimerCoilTypes[t] : kNone;
    case kCnt:
        return t < kCounterCoilTypes.size() ? kCounterCoilTypes[t] : kNone;
    case kScr:
        return t < kScreenCoilTypes.size() ? kScreenCoilTypes[t] : kNone;
    // SmA, SmB and TmrTick have no coil type captions.
    default:
        return kNone;
    }
}

BilingualText ContactMenuKindCaption(std::int32_t kind)
{
    return Info(kind).contactMenu;
}

BilingualText CoilMenuKindCaption(std::int32_t kind)
{
    return Info(kind).coilMenu;
}

OperandComment ContactComment(const ProjectModel &m, std::int32_t index, std::int32_t kind)
{
    // Checking the index first keeps each index - 1 below within the kind's array.
    if (!InRange(index, ContactIndexLimit(kind))) {
        return {};
    }
    switch (kind) {
    case kDIn:
    // The filtered and plain forms of an input or key share one record, so they show the same
    // comment.
    case kDInFlt:
        return CommentOf(m.DiscreteInputs[index - 1]);
    case kDQ:
        return CommentOf(m.DiscreteOutputs[index - 1]);
    case kAux:
        return CommentOf(m.Auxiliaries[index - 1]);
    case kTmr:
        return CommentOf(m.Timers[index - 1]);
    case kCnt:
        return CommentOf(m.Counters[index - 1]);
    case kSmA:
    case kSmB:
        return StateMachineComment(m.StateMachines.annex(kind - kSmA), true, index);
    case kKey:
    case kKeyFlt:
        return CommentOf(m.Keys[index - 1]);
    case kCntCmp:
        return CommentOf(m.CounterComparators[index - 1]);
    case kFstCnt:
        return CommentOf(m.FastCounters[index - 1]);
    case kSysFlag:
        return CommentOf(m.SystemFlags[index - 1]);
    case kAnCmp:
        return CommentOf(m.AnalogComparators[index - 1]);
    case kPswd:
        return CommentOf(m.PasswordFlags[index - 1]);
    case kCfgFlg:
        return CommentOf(m.ConfigFlags[index - 1]);
    case kRTCWA:
        // An alarm's comment is read from its first channel.
        return ChannelCommentOf(m.WeeklyAlarms[index - 1].Channels[0]);
    case kRTCYA:
        return ChannelCommentOf(m.YearlyAlarms[index - 1].Channels[0]);
    default:
        return {};
    }
}

OperandComment CoilComment(const ProjectModel &m, std::int32_t index, std::int32_t kind)
{
    // DQ, Aux, Tmr and Cnt coils read the same records as their contacts, so both show one
    // comment.
    if (!InRange(index, CoilIndexLimit(kind))) {
        return {};
    }
    switch (kind) {
    case kDQ:
        return CommentOf(m.DiscreteOutputs[index - 1]);
    case kAux:
        return CommentOf(m.Auxiliaries[index - 1]);
    case kTmr:
        return CommentOf(m.Timers[index - 1]);
    case kCnt:
        return CommentOf(m.Counters[index - 1]);
    case kScr:
        // A screen coil's comment is read from the screen's first page.
        return CommentOf(m.Screens[index].Pages[0]);
    case kSmA:
    case kSmB:
        // Machine coils read the input comment arrays, while their contacts read the output
        // arrays.
        return StateMachineComment(m.StateMachines.annex(kind - kSmA), false, index);
    case kTmrTick:
        return CommentOf(m.TimerTicks[index - 1]);
    default:
        return {};
    }
}

} // namespace ziru
