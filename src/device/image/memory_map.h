// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// Byte offsets of the blocks in the relay's program memory (15040 bytes, word k at bytes
// 2k and 2k + 1) and in its parameter memory (1024 bytes). The relay's firmware reads
// the blocks at these addresses; they never move.
namespace ziru::image_map {

constexpr std::size_t kProgramBytes = 15040;
constexpr std::size_t kBuiltProgramBytes = 14999; // bytes 14999..15039 stay 0
constexpr std::size_t kParamBytes = 1024;
constexpr std::size_t kParamRecordBytes = 725;

// Ladder tables.
constexpr std::size_t kLinkDown = 64;      // + 64 × (column − 1), 32 bytes
constexpr std::size_t kLinkUp = 96;        // + 64 × (column − 1), 32 bytes
constexpr std::size_t kContactCodes = 384; // + 512 × (column − 1) + 2 × (line − 1)
constexpr std::size_t kInverters = 2944;   // + 32 × (column − 1)
constexpr std::size_t kCoilCodes = 3104;   // + 2 × (line − 1)
constexpr std::size_t kCoilTypes = 3616;   // 6 groups of 13 bytes
constexpr std::size_t kCoilTypeGroupBytes = 13;
constexpr std::size_t kCoilTypeDQ = 0;  // DQ1..20 in bytes 0..2 of a group
constexpr std::size_t kCoilTypeAux = 3; // Aux1..48 in bytes 3..8
constexpr std::size_t kCoilTypeScr = 9; // Scr1..32 in bytes 9..12

// Parameter, screen and menu blocks (single separator bytes between some stay 0).
constexpr std::size_t kDInFilters = 3695;
constexpr std::size_t kCounterDown = 3752;
constexpr std::size_t kTimerUnits = 3757;
constexpr std::size_t kWelcomeActive = 3822;
constexpr std::size_t kWelcomeDuration = 3827;
constexpr std::size_t kScreenActive = 3827;   // + 4 × screen + page (screens 1..32)
constexpr std::size_t kScreenDuration = 3956; // + 4 × screen + page
constexpr std::size_t kScreenLoops = 4089;
constexpr std::size_t kScreenSettings = 4121;
constexpr std::size_t kWelcomeTexts = 4125;
constexpr std::size_t kScreenTexts = 4253; // + 1024 × (page − 1) + 32 × (screen − 1)
constexpr std::size_t kScreenPageTextBytes = 1024;
constexpr std::size_t kScreenDescriptors = 8349; // + 160 × (page − 1) + 5 × (screen − 1)
constexpr std::size_t kScreenPageDescriptorBytes = 160;
constexpr std::size_t kMenuPasswords = 8989; // 6 bytes per level
constexpr std::size_t kMenuPasswordTexts = 9007;
constexpr std::size_t kMenuItems = 9103; // + 128 × (level − 1) + 4 × (item − 1)
constexpr std::size_t kMenuItemCounts = 9487;
constexpr std::size_t kMenuItemTexts = 9490; // + 1024 × (level − 1) + 32 × (item − 1)
constexpr std::size_t kSmAStates = 12562;    // 9 bytes per state
constexpr std::size_t kSmBStates = 12994;
constexpr std::size_t kSmAUnits = 13426;
constexpr std::size_t kSmBUnits = 13474;
constexpr std::size_t kKeyFilters = 13522;
constexpr std::size_t kCounterComparators = 13528; // 7 bytes each
constexpr std::size_t kFastCounterPresets = 13752;
constexpr std::size_t kTimerALimits = 13754;
constexpr std::size_t kTimerBLimits = 13882;
constexpr std::size_t kCounterLimits = 14010;
constexpr std::size_t kComparatorLimits = 14138;
constexpr std::size_t kSmALimits = 14266;
constexpr std::size_t kSmBLimits = 14458;
constexpr std::size_t kAnCmpLimits = 14650;
constexpr std::size_t kAnCmpHysLimits = 14714;
constexpr std::size_t kAnalogInputs = 14778; // 6 bytes each
constexpr std::size_t kAnCmpRecords = 14802; // 6 bytes each
constexpr std::size_t kAnCmpFilters = 14898;
constexpr std::size_t kAuxRetentive = 14930;
constexpr std::size_t kTimerRetentive = 14936;
constexpr std::size_t kCounterRetentive = 14940;
constexpr std::size_t kSmARetentive = 14944;
constexpr std::size_t kSmBRetentive = 14945;
constexpr std::size_t kPasswordDigits = 14946;
constexpr std::size_t kWeeklyAlarmFlags = 14962; // 3 bytes per alarm
constexpr std::size_t kYearlyAlarmFlags = 14986;
constexpr std::size_t kTimeZone = 14994;
constexpr std::size_t kClosingBytes = 14995;

// Parameter memory record.
constexpr std::size_t kParamFixedWords = 0;     // words 0..4
constexpr std::size_t kParamPtcOffsets = 10;    // word 5
constexpr std::size_t kParamAnalogOffsets = 12; // words 6..9
constexpr std::size_t kParamTimerTimes = 20;
constexpr std::size_t kParamCounterPresets = 148;
constexpr std::size_t kParamComparatorPresets = 212;
constexpr std::size_t kParamSmATimes = 276;
constexpr std::size_t kParamSmBTimes = 372;
constexpr std::size_t kParamAnCmpPresets = 468;
constexpr std::size_t kParamAnCmpHys = 500;
constexpr std::size_t kParamConfigFlags = 516;
constexpr std::size_t kParamWeeklyAlarms = 492; // + 20 × alarm + 5 × channel (1-based)
constexpr std::size_t kParamYearlyAlarms = 677; // 6 bytes each

} // namespace ziru::image_map
