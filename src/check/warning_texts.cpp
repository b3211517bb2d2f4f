// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/warning_texts.h"

#include "messages/bilingual_text.h"

#include <array>

namespace ziru {

namespace {

// clang-format off
constexpr std::array<BilingualText, kWarningTextCount> kTexts{{
    {"Discrete Output (DQ|) is used in \"Contact\" section but not in \"Coil\" section...",
     "Sayısal Çıkış (DQ|), \"kontak\" kısmında var, \"çıkış\" kısmında yok..."},
    {"Discrete Output (DQ|) has SET input but no RESET input...",
     "Sayısal Çıkış (DQ|) için SET girişi var, RESET girişi yok..."},
    {"Discrete Output (DQ|) has RESET input but no SET input...",
     "Sayısal Çıkış (DQ|) için RESET girişi var, SET girişi yok..."},
    {"Auxiliary Relay (Aux|) is used in \"Contact\" section but not in \"Coil\" section...",
     "Yardımcı Röle (Aux|), \"kontak\" kısmında var, \"çıkış\" kısmında yok..."},
    {"Auxiliary Relay (Aux|) is used in \"Coil\" section but not in \"Contact\" section...",
     "Yardımcı Röle (Aux|), \"çıkış\" kısmında var, \"kontak\" kısmında yok..."},
    {"Auxiliary Relay (Aux|) has SET input but no RESET input...",
     "Yardımcı Röle (Aux|) için SET girişi var, RESET girişi yok..."},
    {"Auxiliary Relay (Aux|) has RESET input but no SET input...",
     "Yardımcı Röle (Aux|) için RESET girişi var, SET girişi yok..."},
    {"Timer (Tmr|) is used in \"Contact\" section but not in \"Coil\" section...",
     "Zaman Rölesi (Tmr|), \"kontak\" kısmında var, \"çıkış\" kısmında yok..."},
    {"Timer (Tmr|) is used in \"Coil\" section but not in \"Contact\" section...",
     "Zaman Rölesi (Tmr|), \"çıkış\" kısmında var, \"kontak\" kısmında yok..."},
    {"Timer (Tmr|) (Function ~) START input is not used...",
     "Zaman Rölesi (Tmr|) (Fonksiyon ~), START girişi kullanılmamış..."},
    {"Timer (Tmr|) (Function ~) START & RESET inputs are not used...",
     "Zaman Rölesi (Tmr|) (Fonksiyon ~), START ve RESET girişleri kullanılmamış..."},
    {"Timer (Tmr|) (Function ~) START input is not used...",
     "Zaman Rölesi (Tmr|) (Fonksiyon ~), START girişi kullanılmamış..."},
    {"Timer (Tmr|) (Function ~) RESET input is not used...",
     "Zaman Rölesi (Tmr|) (Fonksiyon ~), RESET girişi kullanılmamış..."},
    {"Timer (Tmr|), START input is not defined for Function (E)...",
     "Zaman Rölesi (Tmr|), Fonksiyon (E) için START girişi tanımsızdır..."},
    {"Timer (Tmr|), RESET input is not defined for Function (E)...",
     "Zaman Rölesi (Tmr|), Fonksiyon (E) için RESET girişi tanımsızdır..."},
    {"Counter (Cnt|) is used in \"Contact\" section but not in \"Coil\" section...",
     "Sayıcı (Cnt|), \"kontak\" kısmında var, \"çıkış\" kısmında yok..."},
    {"Counter (Cnt|) is used in \"Coil\" section but not in \"Contact\" section...",
     "Sayıcı (Cnt|), \"çıkış\" kısmında var, \"kontak\" kısmında yok..."},
    {"Counter (Cnt|) COUNT & RESET inputs are not used...",
     "Sayıcı (Cnt|) SAYMA ve RESET girişleri kullanılmamış..."},
    {"Counter (Cnt|) COUNT input is not used...",
     "Sayıcı (Cnt|) SAYMA girişi kullanılmamış..."},
    {"Counter (Cnt|) RESET input is not used...",
     "Sayıcı (Cnt|) RESET girişi kullanılmamış..."},
    {"Run Time Screen Coil (Scr|) has SET input but no RESET input...",
     "Güncel Ekran (Scr|) için SET girişi var, RESET girişi yok..."},
    {"Run Time Screen Coil (Scr|) has RESET input but no SET input...",
     "Güncel Ekran (Scr|) için RESET girişi var, SET girişi yok..."},
    {"State Machine A; |.State points itself as next state for C1...",
     "Durum Makinesi A; |.Durum, C1 için sonraki durum olarak kendisini gösteriyor..."},
    {"State Machine A; |.State points itself as next state for C2...",
     "Durum Makinesi A; |.Durum, C2 için sonraki durum olarak kendisini gösteriyor..."},
    {"State Machine B; |.State points itself as next state for C1...",
     "Durum Makinesi B; |.Durum, C1 için sonraki durum olarak kendisini gösteriyor..."},
    {"State Machine B; |.State points itself as next state for C2...",
     "Durum Makinesi B; |.Durum, C2 için sonraki durum olarak kendisini gösteriyor..."},
    {"State Machine A; |.State does not point any next state...",
     "Durum Makinesi A; |.Durum, başka bir duruma atlamıyor..."},
    {"State Machine B; |.State does not point any next state...",
     "Durum Makinesi B; |.Durum, başka bir duruma atlamıyor..."},
    {"State Machine A; |.State, C1 input is not used at ladder diagram as a coil...",
     "Durum Makinesi A; |.Durum, C1 Girişi diagramda Çıkış kontağı olarak kullanılmamış..."},
    {"State Machine A; |.State, C2 input is not used at ladder diagram as a coil...",
     "Durum Makinesi A; |.Durum, C2 Girişi diagramda Çıkış kontağı olarak kullanılmamış..."},
    {"State Machine B; |.State, C1 input is not used at ladder diagram as a coil...",
     "Durum Makinesi B; |.Durum, C1 Girişi diagramda Çıkış kontağı olarak kullanılmamış..."},
    {"State Machine B; |.State, C2 input is not used at ladder diagram as a coil...",
     "Durum Makinesi B; |.Durum, C2 Girişi diagramda Çıkış kontağı olarak kullanılmamış..."},
    {"State Machine A; 1.State does not point any next state...",
     "Durum Makinesi A; 1.Durum, başka bir duruma atlamıyor..."},
    {"State Machine B; 1.State does not point any next state...",
     "Durum Makinesi B; 1.Durum, başka bir duruma atlamıyor..."},
    {"State Machine A; SmAEn (enable) input is not used...",
     "Durum Makinesi A; SmAEn (etkinleştir-enable) girişi kullanılmamış..."},
    {"State Machine B; SmBEn (enable) input is not used...",
     "Durum Makinesi B; SmBEn (etkinleştir-enable) girişi kullanılmamış..."},
    {"TmrTick| is used in tables but NOT used at ladder diagram as a coil...",
     "TmrTick|, tablolarda işaretlenmiş fakat diagramda Çıkış kontağı olarak kullanılmamış..."},
    {"PTC1 is used as a parameter of Analog Comparator |, but ErrPTC1 is not used in diagram, "
     "please handle PTC sensor reading error or failure cases...",
     "PTC1, |.Analog Karşılaştırıcının bir parametresi olarak kullanılmış fakat ErrPTC1 "
     "diagramda kullanılmamış, lütfen sensör hatası durumlarını dikkate alın..."},
    {"PTC2 is used as a parameter of Analog Comparator |, but ErrPTC2 is not used in diagram, "
     "please handle PTC sensor reading error or failure cases...",
     "PTC2, |.Analog Karşılaştırıcının bir parametresi olarak kullanılmış fakat ErrPTC2 "
     "diagramda kullanılmamış, lütfen sensör hatası durumlarını dikkate alın..."},
    {"\"Retention\" is active. Please consider all possible conditions for your application "
     "after a power failure and/or during power recovery. Consult to User Manual for details "
     "of \"Retention\"...",
     "\"Rezerve\" özelliği aktif. Uygulamanızın enerji kesilmelerinden nasıl etkileneceğini "
     "detaylarıyla gözden geçirin. Bu konuda Kullanıcı Kılavuzunda belirtilen detayları "
     "dikkate alın..."},
    {"\"Retention\" is active, but ErrRetention is not used in diagram. Please consider all "
     "possible conditions for your application after a power failure and/or during power "
     "recovery. Consult to User Manual for details of \"Retention\"...",
     "\"Rezerve\" özelliği aktif, ancak ErrRetention diagramda kullanılmamış. Uygulamanızın "
     "enerji kesilmelerinden nasıl etkileneceğini detaylarıyla gözden geçirin. Bu konuda "
     "Kullanıcı Kılavuzunda belirtilen detayları dikkate alın..."},
    {"I/O (AnIn3, AnIn4, PTC2, I15..I28 or DQ11..DQ20) in the extension module LX7-W1 is "
     "used, but system flag ErrCommG1 is not used in diagram. Please consider LX7-W1 or "
     "RS-485 failure cases.",
     "LX7-W1 genişleme modülüne ait G/Ç (AnIn3, AnIn4, PTC2, I15..I28 veya DQ11..DQ20) "
     "kullanılmış, ancak sistem kontağı ErrCommG1 diagramda kullanılmamış. LX7-W1 donanım "
     "arızası veya RS-485 haberleşme hataları durumunu göz önünde bulundurunuz..."},
    {"RTCWA and/or RTCYA contacts are used, but ErrRTC is not used...",
     "RTCWA ve/veya RTCYA kontakları kullanılmış, ErrRTC kullanılmamış..."},
}};
// clang-format on

} // namespace

// Numbers are 1-based positions in kTexts, so entry n of the table is warning number n; inserting
// or reordering entries changes which number shows which text.
std::string_view WarningText(int number, bool english)
{
    // Any number outside 1..kWarningTextCount gives an empty view, which ComposeWarning turns into
    // an empty string.
    if (number < 1 || number > kWarningTextCount) {
        return {};
    }
    return kTexts[std::size_t(number - 1)].in(english);
}

// Fills the placeholders of a warning text: every '|' becomes the decimal value and every '~'
// becomes the letter. Example: number 10 with value 5 and letter 'B' gives "Timer (Tmr5) (Function
// B) START input is not used..."; a negative value prints with its minus sign.
std::string ComposeWarning(int number, bool english, int value, char letter)
{
    // Converted once and reused for every '|' in the text; texts without '|' simply ignore the
    // value.
    const std::string valueText = std::to_string(value);
    std::string out;
    // The scan works byte by byte; a Turkish character is never split or replaced, because every
    // byte of a multi-byte UTF-8 character is 0x80 or above and so never equals '|' or '~'.
    for (char ch : WarningText(number, english)) {
        if (ch == '|') {
            out += valueText;
        } else if (ch == '~' && letter != 0) {
            out += letter;
        } else {
            out += ch;
        }
    }
    return out;
}

// Example: a count of 3 gives "Total 3 Warning(s)..." in English and "Toplam 3 uyarı..." in
// Turkish; 0 and negative counts are printed as given.
std::string WarningSummaryLine(int count, bool english)
{
    const std::string n = std::to_string(count);
    return english ? "Total " + n + " Warning(s)..." : "Toplam " + n + " uyarı...";
}

} // namespace ziru
