// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/timer_functions.h"

#include "model/timer_function.h"

#include <array>

namespace ziru {

const std::vector<BilingualText> &TimerFunctionNames()
{
    // Built once, on the first call. Item f names `TimerFunction(f)`, so the window's list index
    // is the stored function number.
    static const std::vector<BilingualText> names = [] {
        std::vector<BilingualText> list;
        for (int f = 0; f < kTimerFunctionCount; ++f) {
            list.push_back(TraitsOf(TimerFunction(f)).name);
        }
        return list;
    }();
    return names;
}

const std::vector<BilingualText> &TimeUnitNames()
{
    // The list index is the stored `TimeUnit`: the timer table's `ChooseUnit` stores the chosen
    // item's index. Indexes 0 to 4 are time units, and 5 to 8 are counter and tick sources, which
    // the timer table flags in its unit cells. The source names read the same in both languages.
    static const std::vector<BilingualText> names = {
        {"1/100 sec.", "1/100 san."},
        {"1/10 sec.", "1/10 san."},
        {"Min:Sec", "Dak:San"},
        {"Hr:Min", "Sa:Dak"},
        {"Hr", "Saat"},
        {"FstCnt1", "FstCnt1"},
        {"FstCnt2", "FstCnt2"},
        {"TmrTick1", "TmrTick1"},
        {"TmrTick2", "TmrTick2"},
    };
    return names;
}

// clang-format off
BilingualText TimerFunctionHelp(int function)
{
    // Entry 0 is mode A and entry 11 is mode L, in the same numbering as the function list. The
    // fixed size of 12 makes a surplus string fail to compile.
    static constexpr std::array<BilingualText, 12> kHelp = {{
        {"Mode A: Tx becomes ON \"tA\" after START input is ON. Tx is OFF when START input is "
         "OFF. Tx is OFF when RESET input is ON.",
         "Mod A: START girişi ON olduktan tA süresi sonra Tx ON olur. START girişi OFF ise Tx "
         "OFF olur. RESET girişi ON ise Tx OFF olur."},
        {"Mode B: Tx becomes ON \"tA\" after START input is triggered (OFF > ON). START input "
         "can not retrigger timer until it is reset with RESET input. Tx is OFF when RESET "
         "input is ON.",
         "Mod B: START girişi tetiklendikten (OFF > ON) tA süresi sonra Tx ON olur. START "
         "girişi, zaman rölesi RESET girişi ile sıfırlanmadan tekrar tetiklemez. RESET girişi "
         "ON ise Tx OFF olur."},
        {"Mode C: Tx becomes ON when START input is triggered (OFF > ON) and becomes OFF after "
         "\"tA\". START input can retrigger when Tx is ON. Tx is OFF when RESET input is ON.",
         "Mod C: START girişi tetiklenince (OFF > ON) Tx ON olur, ve tA süresi sonra OFF olur. "
         "START, Tx ON iken tekrar tetikleyebilir. RESET girişi ON ise Tx OFF olur."},
        {"Mode D: Tx becomes ON when START input is triggered (OFF > ON) and becomes OFF after "
         "\"tA\". START input can not retrigger when Tx is ON. Tx is OFF when RESET input is "
         "ON.",
         "Mod D: START girişi tetiklenince (OFF > ON) Tx ON olur, ve tA süresi sonra OFF olur. "
         "START, Tx ON iken tekrar tetikleyemez. RESET girişi ON ise Tx OFF olur."},
        {"Mode E: Tx becomes ON \"tA\" after Power ON. START input does not trigger timer. "
         "RESET input does not reset timer.",
         "Mod E: Tx, cihaz enerjilendikten tA süresi sonra ON olur. START ve RESET girişi "
         "kullanılmaz."},
        {"Mode F: Tx becomes ON when START input is ON. Tx becomes OFF \"tA\" after START input "
         "is triggered (ON > OFF). Tx is OFF when RESET input is ON.",
         "Mod F: START girişi ON ise Tx ON olur. START girişi tetiklendikten (ON > OFF) tA "
         "süresi sonra Tx OFF olur. RESET girişi ON ise Tx OFF olur."},
        {"Mode G: Tx becomes ON when START input is triggered (ON > OFF) and becomes OFF after "
         "\"tA\". Tx is OFF when START input is ON. Tx is OFF when RESET input is ON.",
         "Mod G: START girişi tetiklenince (ON > OFF) Tx ON olur, ve tA süresi sonra OFF olur. "
         "START girişi ON ise Tx OFF olur. RESET girişi ON ise Tx OFF olur."},
        {"Mode H: Tx becomes ON when START input is triggered (OFF > ON) or (ON > OFF) and "
         "becomes OFF after \"tA\". START input can retrigger when Tx is ON. Tx is OFF when "
         "RESET input is ON.",
         "Mod H: START girişi tetiklenince (OFF > ON) veya (ON > OFF) Tx ON olur, ve tA süresi "
         "sonra OFF olur. START girişi, Tx ON iken tekrar tetikleyebilir. RESET girişi ON ise "
         "Tx OFF olur."},
        {"Mode I: Tx is periodically first ON for \"tA\" and then OFF for \"tB\" when START "
         "input is ON. if \"tB\" is set to 0, then tB=tA (symmetrical ON/OFF). Tx is OFF when "
         "START input is OFF. Tx is OFF when RESET input is ON.",
         "Mod I: START girişi ON ise Tx periyodik olarak önce tA süresi kadar ON, sonra  tB "
         "süresi kadar OFF olur. tB süresi 0 ise, tB=tA olur (simetrik ON/OFF). START girişi "
         "OFF ise Tx OFF olur. RESET girişi ON ise Tx OFF olur."},
        {"Mode J: Tx is periodically first ON for \"tA\" and then OFF for \"tB\" after START "
         "input is triggered (OFF > ON). if \"tB\" is set to 0, then tB=tA (symmetrical "
         "ON/OFF). Tx is OFF when RESET input is ON.",
         "Mod J: START girişi tetiklenince (OFF > ON) Tx periyodik olarak önce tA süresi kadar "
         "ON, sonra  tB süresi kadar OFF olur. tB süresi 0 ise, tB=tA olur (simetrik ON/OFF). "
         "RESET girişi ON ise Tx OFF olur."},
        {"Mode K: Tx is first ON after \"tA\" and then OFF after \"tB\" when START input is "
         "triggered (ON > OFF). START input does not retrigger before \"tB\" elapses. Tx is OFF "
         "when RESET input is ON.",
         "Mod K: START girişi tetiklenince (ON > OFF) Tx, tA süresi sonra ON, tB süresi sonra "
         "OFF olur. tB süresi bitmeden START girişinden yeni bir tetik alınmaz. RESET girişi "
         "ON ise Tx OFF olur."},
        {"Mode L: Tx is ON \"tA\" after START is triggered (OFF>ON). Tx is OFF \"tB\" after "
         "START is triggered (ON>OFF). Tx may become ON after START input is triggered "
         "(ON>OFF). (START ON duration + tB)>tA in order that Tx may become ON. Tx is OFF when "
         "RESET is ON.",
         "Mod L: START tetiklendikten (OFF>ON) tA süresi sonra Tx ON olur. START girişi "
         "tetiklendikten (ON>OFF) tB süresi sonra Tx OFF olur. Tx, START girişi tetiklendikten "
         "(ON>OFF) sonra ON olabilir. Tx ON için;(START ON süresi+tB)>tA. RESET ON ise Tx OFF "
         "olur."},
    }};
    // Any number outside 0 to 11, for example -1 or 12, gets an empty pair of texts instead of
    // reading past the table.
    if (function < 0 || function >= int(kHelp.size())) {
        return {};
    }
    return kHelp[std::size_t(function)];
}
// clang-format on

int TimerPictureWidth(int function)
{
    switch (function) {
    case 7:
        return 525;
    case 8:
        return 385;
    case 9:
        return 420;
    default:
        return 354;
    }
}

} // namespace ziru
