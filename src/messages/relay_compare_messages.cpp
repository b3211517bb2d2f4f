// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/relay_compare_messages.h"

namespace ziru {

// Returns a view of a string literal, so the text stays valid after the call. The caller appends
// the model's name after the colon and space.
std::string_view RelayCompareProgressLabel(bool english)
{
    return english ? "Comparing with device : " : "Cihaz ile karşılaştırılıyor : ";
}

std::string RelayHoldsProjectText(bool english)
{
    return english ? "The relay holds this project." : "Cihazdaki program bu proje ile aynı.";
}

std::string RelayDiffersText(const std::vector<std::string> &differences, bool english)
{
    // The heading comes first, and each difference is added below it on its own indented line.
    std::string text = english ? "The relay holds a different program. Differences:"
                               : "Cihazdaki program bu projeden farklı. Farklar:";
    // A message box, not a report: the first differences tell what was changed.
    constexpr std::size_t kShown = 40;
    // At most kShown (40) differences are listed, in the order the caller gave them. With 45
    // differences, the first 40 appear and the other 5 are only counted below.
    for (std::size_t i = 0; i < differences.size() && i < kShown; ++i) {
        text += "\n  " + differences[i];
    }
    if (differences.size() > kShown) {
        // This is the number of lines left out. For example, 45 - 40 gives "5", which produces
        // "... and 5 more" or "... ve 5 fark daha".
        const std::string more = std::to_string(differences.size() - kShown);
        text += english ? "\n  ... and " + more + " more" : "\n  ... ve " + more + " fark daha";
    }
    return text;
}

std::string RelayHoldsNoProgramText(bool english)
{
    return english ? "The relay holds no program: its memory has no valid header."
                   : "Cihazda program yok: belleğinde geçerli bir başlık bulunmuyor.";
}

std::string RelayNoAnswerText(bool english)
{
    // Both languages end with the same "compare failed" sentence as RelayModemText, so the two
    // failures read alike.
    return english ? "Device does not respond or COM port error. Check cable and try again. "
                     "Compare failed..."
                   : "Cihaz cevap vermiyor veya COM port hatası. Veri aktarma kablosunu kontrol "
                     "edip tekrar deneyiniz. Karşılaştırma başarısız...";
}

std::string RelayModemText(bool english)
{
    return english ? "Possibly a dial-up modem is connected to the COM port you have selected. "
                     "Check COM port and try again. Compare failed..."
                   : "Seçtiğiniz COM port'a muhtemelen çevirmeli (dial-up) bir modem bağlı. COM "
                     "port'u kontrol edip tekrar deneyin. Karşılaştırma başarısız...";
}

} // namespace ziru
