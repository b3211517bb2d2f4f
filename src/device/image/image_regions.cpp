// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/image/image_regions.h"

#include "device/image/memory_map.h"
#include "model/place_texts.h"

#include <array>
#include <string_view>

namespace ziru {

namespace {

using namespace image_map;

// Returns the English text when english is set, otherwise the Turkish one; every bilingual piece
// of a name goes through here.
std::string Say(bool english, std::string_view en, std::string_view tr)
{
    return std::string(english ? en : tr);
}

// Lines per contact column as laid out in the image: a column holds 256 two-byte codes, which is
// the 512-byte column step of kContactCodes.
constexpr std::size_t kLadderLinesInImage = 256;

// Joins a prefix and a 1-based number with no space, e.g. ("Tmr", 3) gives "Tmr3".
std::string Numbered(std::string_view prefix, std::size_t n)
{
    return std::string(prefix) + std::to_string(n);
}

// A region of the memory: [first, first + records × stride), record n (1-based) named by
// `name`. Regions are listed in address order.
struct Region
{
    // Byte offset of record 1 in the image.
    std::size_t first;
    // Number of records; the region ends at first + records × stride, exclusive.
    std::size_t records;
    // Bytes per record; every byte of a multi-byte record gets the same record number.
    std::size_t stride;
    // The tables' captureless lambdas convert to this plain function pointer; byteInRecord is the
    // byte's position 0..stride − 1 within its record, and only some names use it.
    std::string (*name)(std::size_t record, std::size_t byteInRecord, bool english);
};

// Bit tables: item n is bit (n − 1) mod 8 of byte (n − 1) div 8 of the table.
struct BitTable
{
    // Byte offset of the table's first byte.
    std::size_t first;
    // Table length in bytes, so the table covers items 1..8 × bytes.
    std::size_t bytes;
    // Receives the 1-based item number worked out from the byte and the bit.
    std::string (*name)(std::size_t item, bool english);
};

// Contact, coil, link and inverter names all reduce to the line number; the column is not part of
// the name.
std::string LadderLine(std::size_t line, bool english)
{
    return Say(english, "ladder line ", "diyagram satırı ") + std::to_string(line);
}

// Screen 0 names the welcome screen, whose page is the record number; screens 1..32 come from the
// screen regions below.
std::string ScreenPart(std::size_t screen, std::size_t page, std::string_view what, bool english)
{
    return ScreenPageText(int(screen), int(page), english) + " " + std::string(what);
}

// Item 0 stands for the level's password rather than a menu item; an empty what gives the bare
// name with no trailing space.
std::string MenuPart(std::size_t level, std::size_t item, std::string_view what, bool english)
{
    const std::string name = item == 0 ? MenuPasswordText(int(level), english)
                                       : MenuItemText(int(level), int(item), english);
    return what.empty() ? name : name + " " + std::string(what);
}

// machine selects the state machine: 0 for the SmA tables, 1 for the SmB tables.
std::string StatePart(int machine, std::size_t state, std::string_view what, bool english)
{
    const std::string name = StateText(machine, int(state), english);
    return what.empty() ? name : name + " " + std::string(what);
}

const std::vector<Region> &ProgramRegions()
{
    // Built once on first call and kept for the program's lifetime; Name scans it in order and
    // takes the first region that holds the offset.
    static const std::vector<Region> regions = {
        {kContactCodes, 5 * kLadderLinesInImage, 2,
         [](std::size_t r, std::size_t, bool en) {
             return LadderLine((r - 1) % kLadderLinesInImage + 1, en);
         }},
        {kCoilCodes, kLadderLinesInImage, 2,
         [](std::size_t r, std::size_t, bool en) { return LadderLine(r, en); }},
        {kDInFilters, 28, 2,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("DIn", r) + Say(en, " filter", " filtresi");
         }},
        {kTimerUnits, 32, 2,
         [](std::size_t r, std::size_t b, bool en) {
             // Each timer has two bytes: byte 0 is named its unit, byte 1 its function.
             return Numbered("Tmr", r) +
                    (b == 0 ? Say(en, " unit", " birimi") : Say(en, " function", " fonksiyonu"));
         }},
        {kWelcomeActive, 4, 1,
         [](std::size_t r, std::size_t, bool en) {
             return ScreenPart(0, r, en ? "active" : "aktif", en);
         }},
        {kWelcomeDuration, 4, 1,
         [](std::size_t r, std::size_t, bool en) {
             return ScreenPart(0, r, en ? "duration" : "süresi", en);
         }},
        {kScreenActive + 5, 128, 1,
         [](std::size_t r, std::size_t, bool en) {
             // The block starts at kScreenActive + 5, which is screen 1 page 1 under the 4 ×
             // screen + page rule, and runs screen-major: record 6 is screen (6 − 1) / 4 + 1 = 2,
             // page (6 − 1) mod 4 + 1 = 2.
             return ScreenPart((r - 1) / 4 + 1, (r - 1) % 4 + 1, en ? "active" : "aktif", en);
         }},
        {kScreenDuration + 5, 128, 1,
         [](std::size_t r, std::size_t, bool en) {
             return ScreenPart((r - 1) / 4 + 1, (r - 1) % 4 + 1, en ? "duration" : "süresi", en);
         }},
        {kScreenLoops, 32, 1,
         [](std::size_t r, std::size_t, bool en) {
             return Say(en, "screen ", "ekran ") + std::to_string(r) +
                    Say(en, " loops", " tekrar adedi");
         }},
        {kScreenSettings, 3, 1,
         [](std::size_t, std::size_t, bool en) {
             return Say(en, "screen settings", "ekran ayarları");
         }},
        {kWelcomeTexts, 4, 32,
         [](std::size_t r, std::size_t, bool en) {
             return ScreenPart(0, r, en ? "text" : "metni", en);
         }},
        {kScreenTexts, 128, 32,
         [](std::size_t r, std::size_t, bool en) {
             // Texts run page-major instead, with 32 screens of 32 bytes in each 1024-byte page:
             // record 33 is screen 1, page 2.
             return ScreenPart((r - 1) % 32 + 1, (r - 1) / 32 + 1, en ? "text" : "metni", en);
         }},
        {kScreenDescriptors, 128, 5,
         [](std::size_t r, std::size_t, bool en) {
             // Descriptors follow the same page-major order, with 160 bytes (32 × 5) per page.
             return ScreenPart((r - 1) % 32 + 1, (r - 1) / 32 + 1, en ? "value" : "değeri", en);
         }},
        {kMenuPasswords, 3, 6,
         [](std::size_t r, std::size_t, bool en) { return MenuPart(r, 0, "", en); }},
        {kMenuPasswordTexts, 3, 32,
         [](std::size_t r, std::size_t, bool en) {
             return MenuPart(r, 0, en ? "text" : "metni", en);
         }},
        {kMenuItems, 96, 4,
         [](std::size_t r, std::size_t, bool en) {
             // A level holds 32 items of 4 bytes in 128 bytes: record 33 is level 2, item 1.
             return MenuPart((r - 1) / 32 + 1, (r - 1) % 32 + 1, en ? "value" : "değeri", en);
         }},
        {kMenuItemCounts, 3, 1,
         [](std::size_t r, std::size_t, bool en) {
             return Say(en, "menu level ", "menü seviye ") + std::to_string(r) +
                    Say(en, " length", " uzunluğu");
         }},
        {kMenuItemTexts, 96, 32,
         [](std::size_t r, std::size_t, bool en) {
             return MenuPart((r - 1) / 32 + 1, (r - 1) % 32 + 1, en ? "text" : "metni", en);
         }},
        {kSmAStates, 48, 9,
         [](std::size_t r, std::size_t, bool en) { return StatePart(0, r, "", en); }},
        {kSmBStates, 48, 9,
         [](std::size_t r, std::size_t, bool en) { return StatePart(1, r, "", en); }},
        {kSmAUnits, 48, 1,
         [](std::size_t r, std::size_t, bool en) {
             return StatePart(0, r, en ? "unit" : "birimi", en);
         }},
        {kSmBUnits, 48, 1,
         [](std::size_t r, std::size_t, bool en) {
             return StatePart(1, r, en ? "unit" : "birimi", en);
         }},
        {kKeyFilters, 3, 2,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("Key", r) + Say(en, " filter", " filtresi");
         }},
        {kCounterComparators, 32, 7,
         [](std::size_t r, std::size_t, bool) { return Numbered("CntCmp", r); }},
        {kFastCounterPresets, 2, 1,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("FstCnt", r) + Say(en, " preset", " ön değeri");
         }},
        {kTimerALimits, 32, 4,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("Tmr", r) + Say(en, " tA limits", " tA sınırları");
         }},
        {kTimerBLimits, 32, 4,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("Tmr", r) + Say(en, " tB limits", " tB sınırları");
         }},
        {kCounterLimits, 32, 4,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("Cnt", r) + Say(en, " limits", " sınırları");
         }},
        {kComparatorLimits, 32, 4,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("CntCmpPrst", r) + Say(en, " limits", " sınırları");
         }},
        {kSmALimits, 48, 4,
         [](std::size_t r, std::size_t, bool en) {
             return StatePart(0, r, en ? "limits" : "sınırları", en);
         }},
        {kSmBLimits, 48, 4,
         [](std::size_t r, std::size_t, bool en) {
             return StatePart(1, r, en ? "limits" : "sınırları", en);
         }},
        {kAnCmpLimits, 16, 4,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("AnCmpPrst", r) + Say(en, " limits", " sınırları");
         }},
        {kAnCmpHysLimits, 16, 4,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("AnCmpHys", r) + Say(en, " limits", " sınırları");
         }},
        {kAnalogInputs, 4, 6,
         [](std::size_t r, std::size_t, bool) { return Numbered("An10VIn", r); }},
        {kAnCmpRecords, 16, 6,
         [](std::size_t r, std::size_t, bool) { return Numbered("AnCmp", r); }},
        {kAnCmpFilters, 16, 2,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("AnCmp", r) + Say(en, " filter", " filtresi");
         }},
        {kSmARetentive, 1, 1,
         [](std::size_t, std::size_t, bool en) { return Say(en, "SmA retentive", "SmA rezerv"); }},
        {kSmBRetentive, 1, 1,
         [](std::size_t, std::size_t, bool en) { return Say(en, "SmB retentive", "SmB rezerv"); }},
        {kPasswordDigits, 4, 4,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("Pswd", r) + Say(en, " password", " şifresi");
         }},
        {kWeeklyAlarmFlags, 8, 3,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("RTCWA", r) + Say(en, " channels", " kanalları");
         }},
        {kYearlyAlarmFlags, 8, 1,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("RTCYA", r) + Say(en, " dates used", " kullanılan tarihler");
         }},
        {kTimeZone, 1, 1,
         [](std::size_t, std::size_t, bool en) { return Say(en, "time zone", "saat dilimi"); }},
        {kClosingBytes, 1, 4,
         [](std::size_t, std::size_t, bool en) { return Say(en, "end mark", "bitiş işareti"); }},
    };
    return regions;
}

const std::vector<BitTable> &ProgramBitTables()
{
    // Filled by an immediately called lambda because the link, inverter and coil-type tables
    // repeat per column and per group.
    static const std::vector<BitTable> tables = [] {
        std::vector<BitTable> t;
        for (std::size_t c = 0; c < 5; ++c) {
            // For each link column c, the down and up tables share a 64-byte step and are 32 bytes
            // each, giving 256 lines; the inverter tables step 32 bytes per contact column.
            t.push_back({kLinkDown + 64 * c, 32,
                         [](std::size_t n, bool en) { return LadderLine(n, en); }});
            t.push_back(
                {kLinkUp + 64 * c, 32, [](std::size_t n, bool en) { return LadderLine(n, en); }});
            t.push_back({kInverters + 32 * c, 32,
                         [](std::size_t n, bool en) { return LadderLine(n, en); }});
        }
        for (std::size_t g = 0; g < 6; ++g) {
            // Each of the 6 groups holds DQ, Aux and Scr bits at fixed positions; the names carry
            // no group, so the same coil in different groups gets the same name.
            const std::size_t group = kCoilTypes + g * kCoilTypeGroupBytes;
            t.push_back({group + kCoilTypeDQ, 3, [](std::size_t n, bool en) {
                             return Numbered("DQ", n) + Say(en, " coil type", " bobin tipi");
                         }});
            t.push_back({group + kCoilTypeAux, 6, [](std::size_t n, bool en) {
                             return Numbered("Aux", n) + Say(en, " coil type", " bobin tipi");
                         }});
            t.push_back({group + kCoilTypeScr, 4, [](std::size_t n, bool en) {
                             return Numbered("Scr", n) + Say(en, " coil type", " bobin tipi");
                         }});
        }
        t.push_back({kCounterDown, 4, [](std::size_t n, bool en) {
                         return Numbered("Cnt", n) + Say(en, " type", " tipi");
                     }});
        t.push_back({kAuxRetentive, 6, [](std::size_t n, bool en) {
                         return Numbered("Aux", n) + Say(en, " retentive", " rezerv");
                     }});
        t.push_back({kTimerRetentive, 4, [](std::size_t n, bool en) {
                         return Numbered("Tmr", n) + Say(en, " retentive", " rezerv");
                     }});
        t.push_back({kCounterRetentive, 4, [](std::size_t n, bool en) {
                         return Numbered("Cnt", n) + Say(en, " retentive", " rezerv");
                     }});
        return t;
    }();
    return tables;
}

const std::vector<Region> &ParamRegions()
{
    static const std::vector<Region> regions = {
        {kParamFixedWords, 1, 10,
         [](std::size_t, std::size_t, bool en) {
             return Say(en, "relay settings", "cihaz ayarları");
         }},
        {kParamPtcOffsets, 1, 10,
         [](std::size_t, std::size_t, bool en) {
             // Ten bytes from offset 10 cover words 5..9, so the analog offsets at
             // kParamAnalogOffsets get this name too.
             return Say(en, "calibration offsets", "kalibrasyon ofsetleri");
         }},
        {kParamTimerTimes, 32, 4,
         [](std::size_t r, std::size_t b, bool en) {
             // Each timer has a 4-byte record: bytes 0..1 are named its preset, bytes 2..3 its tB
             // preset.
             return Numbered("Tmr", r) + (b < 2 ? Say(en, " preset", " ön değeri")
                                                : Say(en, " tB preset", " tB ön değeri"));
         }},
        {kParamCounterPresets, 32, 2,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("Cnt", r) + Say(en, " preset", " ön değeri");
         }},
        {kParamComparatorPresets, 32, 2,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("CntCmpPrst", r) + Say(en, " preset", " ön değeri");
         }},
        {kParamSmATimes, 48, 2,
         [](std::size_t r, std::size_t, bool en) { return StatePart(0, r, "t.SET", en); }},
        {kParamSmBTimes, 48, 2,
         [](std::size_t r, std::size_t, bool en) { return StatePart(1, r, "t.SET", en); }},
        {kParamAnCmpPresets, 16, 2,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("AnCmpPrst", r) + Say(en, " preset", " ön değeri");
         }},
        {kParamAnCmpHys, 16, 1,
         [](std::size_t r, std::size_t, bool en) {
             return Numbered("AnCmpHys", r) + Say(en, " hysteresis", " histeresizi");
         }},
        {kParamWeeklyAlarms + 25, 32, 5,
         [](std::size_t r, std::size_t, bool) {
             // Alarm 1 channel 1 lies at kParamWeeklyAlarms + 20 + 5; with 4 channels of 5 bytes
             // per alarm, record r is alarm (r − 1) / 4 + 1, channel (r − 1) mod 4 + 1, so record
             // 6 reads RTCWA2.2.
             return Numbered("RTCWA", (r - 1) / 4 + 1) + "." + std::to_string((r - 1) % 4 + 1);
         }},
        {kParamYearlyAlarms, 8, 6,
         [](std::size_t r, std::size_t, bool) { return Numbered("RTCYA", r); }},
    };
    return regions;
}

const std::vector<BitTable> &ParamBitTables()
{
    // The config flags are one byte whose 8 bits are items CfgFlg1..8.
    static const std::vector<BitTable> tables = {
        {kParamConfigFlags, 1,
         [](std::size_t n, bool en) {
             return Numbered("CfgFlg", n) + Say(en, " value", " değeri");
         }},
    };
    return tables;
}

void Name(const std::vector<Region> &regions, const std::vector<BitTable> &bitTables,
          std::size_t offset, std::uint8_t bits, bool english, std::vector<std::string> &names)
{
    // Bit tables are checked before regions, so a byte found in a bit table never gets a region
    // name.
    for (const BitTable &t : bitTables) {
        if (offset >= t.first && offset < t.first + t.bytes) {
            for (int bit = 0; bit < 8; ++bit) {
                if (bits & (1u << bit)) {
                    // The item number is 8 × the byte's index in the table, plus the bit, plus 1:
                    // bits 0x09 on the table's third byte add items 17 and 20.
                    names.push_back(
                        t.name((offset - t.first) * 8 + std::size_t(bit) + 1, english));
                }
            }
            // Returns even when bits is 0, so such a byte adds no name at all.
            return;
        }
    }
    for (const Region &r : regions) {
        // The end bound is exclusive: a region at 100 with 4 records of stride 2 holds bytes
        // 100..107.
        if (offset >= r.first && offset < r.first + r.records * r.stride) {
            const std::size_t at = offset - r.first;
            // at / stride gives the 1-based record and at mod stride the byte within it; with
            // stride 4, at = 9 gives record 3, byte 1.
            names.push_back(r.name(at / r.stride + 1, at % r.stride, english));
            return;
        }
    }
    // Offsets outside every table, such as the separator bytes, are named by their number.
    names.push_back(Say(english, "byte ", "bayt ") + std::to_string(offset));
}

} // namespace

void NameProgramByte(std::size_t offset, std::uint8_t bits, bool english,
                     std::vector<std::string> &names)
{
    // The first 64 bytes precede the link tables and are named as one header.
    if (offset < kLinkDown) {
        names.push_back(Say(english, "header", "başlık"));
        return;
    }
    Name(ProgramRegions(), ProgramBitTables(), offset, bits, english, names);
}

void NameParamByte(std::size_t offset, std::uint8_t bits, bool english,
                   std::vector<std::string> &names)
{
    // The parameter memory has no header, so every offset goes straight to the lookup.
    Name(ParamRegions(), ParamBitTables(), offset, bits, english, names);
}

} // namespace ziru
