// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/composed_messages.h"

#include "messages/message_table.h"

namespace ziru {

namespace {

// Copies a table entry's view into a std::string so entries can be joined with + to other strings.
std::string Entry(MessageId id, bool english)
{
    return std::string(MessageText(id, english));
}

std::string FirmwareText(std::uint16_t firmware)
{
    // The high byte is the major and the low byte the minor number: 0x0203 gives "2.3".
    return std::to_string(firmware >> 8) + "." + std::to_string(firmware & 0xFF);
}

std::string Quoted(std::string_view name)
{
    return "\"" + std::string(name) + "\"";
}

// English reads "<first> line <second> last <third>", Turkish "line <first> last <second>".
std::string StateQuestion(MessageId first, MessageId second, MessageId third, int line,
                          int lastLine, bool english)
{
    const std::string l = std::to_string(line);
    const std::string last = std::to_string(lastLine);
    if (english) {
        return Entry(first, true) + l + Entry(second, true) + last + Entry(third, true);
    }
    return l + Entry(first, false) + last + Entry(second, false);
}

} // namespace

std::string FileVersionRefusedText(std::string_view version, bool english)
{
    // No blanks are added between the pieces, so any spacing comes from the entries' own texts.
    return Entry(MessageId::kFileVersionIs, english) + std::string(version) +
           Entry(MessageId::kFileVersionUnsupported, english);
}

std::string CannotSaveAsV22Text(std::string_view missing, bool english)
{
    // Only a full stop is added after the caller's list of what is missing.
    return Entry(MessageId::kCannotSaveAsV22, english) + std::string(missing) + ".";
}

std::string FileDoesNotExistText(std::string_view name, bool english)
{
    // The quoted name comes first in both languages, and the entry follows it directly.
    return Quoted(name) + Entry(MessageId::kFileDoesNotExist, english);
}

std::string FileReadOnlyText(std::string_view name, bool english)
{
    return Quoted(name) + Entry(MessageId::kFileReadOnly, english);
}

std::string FirmwareMismatchText(std::uint16_t firmware, bool english)
{
    // The firmware shows as major.minor (0x0105 gives "1.5"), followed by " ." before the mismatch
    // entry.
    return Entry(MessageId::kDeviceFirmwareIs, english) + FirmwareText(firmware) + " ." +
           Entry(MessageId::kFirmwareMismatch, english);
}

std::string DeviceIdentifiedText(std::string_view modelName, std::uint16_t firmware, bool english)
{
    // Two entries interleave with the values in the order: type entry, model name, firmware entry,
    // version.
    return Entry(MessageId::kDeviceTypeIs, english) + std::string(modelName) +
           Entry(MessageId::kFirmwareVersionIs, english) + FirmwareText(firmware);
}

std::string ResetOffsetsQuestionText(std::string_view offsets, bool english)
{
    // The caller's list of offsets leads, and the question entry follows it.
    return std::string(offsets) + Entry(MessageId::kResetOffsetsQuestion, english);
}

std::string RangeErrorText(std::string_view field, std::int64_t value, std::int64_t low,
                           std::int64_t high, bool english)
{
    // Both languages are composed entirely here, with no table entry. The values print in decimal
    // and the range as "low ... high": field T1, value 70000, range 0..65535 gives "T1 = 70000"
    // and "(0 ... 65535)".
    const std::string f(field);
    const std::string v = std::to_string(value);
    const std::string range = std::to_string(low) + " ... " + std::to_string(high);
    if (english) {
        return "Range error: " + f + " = " + v + " does not fit its field in the device memory (" +
               range + "). The device image was not built; nothing will be sent.";
    }
    return "Aralık hatası: " + f + " = " + v + " değeri cihaz belleğindeki alanına sığmıyor (" +
           range + "). Cihaz görüntüsü oluşturulmadı; hiçbir şey gönderilmeyecek.";
}

std::string UsedMoreThanOnceText(std::string_view what, MessageId message, bool english)
{
    // The caller picks which entry follows the name, so the same layout serves coils, timer inputs
    // and counter inputs.
    return std::string(what) + Entry(message, english);
}

std::string ActiveScreenText(int screen, bool english)
{
    // The screen number is appended with no separator added here.
    return Entry(MessageId::kActiveScreenNo, english) + std::to_string(screen);
}

std::string StateMachineStateText(int state, bool enabled, bool english)
{
    // The "State No" labels are literal text, not table entries. Only the enabled/disabled word
    // comes from the table. State 3 enabled reads "  State No: 3 / " followed by the enabled
    // entry.
    return std::string("  ") + (english ? "State No" : "Durum No") + ": " + std::to_string(state) +
           " / " +
           Entry(enabled ? MessageId::kStateMachineEnabled : MessageId::kStateMachineDisabled,
                 english);
}

std::string PasteInvalidText(std::string_view reason, bool english)
{
    const std::string r(reason);
    // The reason is placed inside the parentheses as given, and may be empty.
    return english ? "The clipboard holds no ladder lines that can be pasted (" + r + ")."
                   : "Panoda yapıştırılabilecek ladder satırları yok (" + r + ").";
}

std::string PasteNoRoomText(int lineCount, bool english)
{
    const std::string n = std::to_string(lineCount);
    // lineCount is only printed. The 256-line limit is fixed text in both languages and is not
    // checked here.
    return english ? "The " + n +
                         " line(s) can not be pasted here: lines holding content would be "
                         "pushed past line 256. Delete lines at the end of the diagram or "
                         "paste higher up."
                   : n + " satır buraya yapıştırılamaz: dolu satırlar 256. satırın ötesine "
                         "itilir. Diyagramın sonundaki satırları silin veya daha yukarıya "
                         "yapıştırın.";
}

std::string RecoveryOfferText(std::string_view project, std::string_view time, bool english)
{
    const std::string p(project);
    const std::string t(time);
    // The project and time are inserted as passed; no date formatting happens here.
    return english ? "The editor stopped before \"" + p +
                         "\" was saved. A recovery copy written at " + t +
                         " holds the changes made until then. Do you want to open it? (\"No\" "
                         "keeps the copy until the next start.)"
                   : "Editör, \"" + p + "\" saklanmadan kapandı. " + t +
                         " tarihinde yazılmış kurtarma kopyası o ana kadarki değişiklikleri "
                         "içeriyor. Açmak istiyor musunuz? (\"Hayır\" kopyayı bir sonraki "
                         "açılışa kadar saklar.)";
}

std::string RecoveryFailedText(std::string_view path, bool english)
{
    const std::string p(path);
    return english ? "The recovery copy \"" + p + "\" could not be opened. It is kept."
                   : "\"" + p + "\" kurtarma kopyası açılamadı. Kopya saklanıyor.";
}

std::string CannotOpenPortText(std::string_view path, std::string_view reason, bool deniedAccess,
                               std::string_view group, bool english)
{
    // The text is fetched through the entry's number, and the lines below are appended to it.
    std::string text(MessageText(MessageNumber(MessageId::kCannotOpenPort), english));
    // The path line appears only when a path is given, and the reason appears only after a path,
    // so a reason without a path is dropped.
    if (!path.empty()) {
        text += "\n" + std::string(path);
        if (!reason.empty()) {
            text += ": " + std::string(reason);
        }
    }
    if (deniedAccess) {
        // An empty group falls back to a fixed hint naming the usual group; otherwise the caller's
        // group is shown.
        const std::string owner =
            group.empty() ? std::string(english ? "dialout on Debian" : "Debian'da dialout")
                          : std::string(group);
        text += english ? "\nTo use the port, your user must be in the group that owns the device "
                          "(" +
                              owner + "); add it and log in again."
                        : "\nPortu kullanmak için kullanıcınız aygıtın sahibi olan grupta (" +
                              owner + ") olmalı; ekleyip yeniden oturum açın.";
    }
    return text;
}

std::string DeviceResetText(bool english)
{
    // These are fixed texts with no table entry.
    return english ? "The relay has been reset." : "Röle yeniden başlatıldı.";
}

std::string GuideNotOpenedText(std::string_view page, bool english)
{
    const std::string p(page);
    // The page path sits mid-sentence. It is followed by a colon in English and by a full stop in
    // Turkish.
    return english ? "No browser could open the user guide. The page about this window is " + p +
                         ": open it with a browser or a text editor."
                   : "Kullanım kılavuzu bir tarayıcıda açılamadı. Bu pencereyi anlatan sayfa "
                     "şurada: " +
                         p + ". Sayfayı bir tarayıcıyla ya da bir metin düzenleyiciyle açın.";
}

std::string UnknownOperandText(std::string_view name, bool english)
{
    const std::string n(name);
    // The name is quoted here, and both languages end by saying that nothing changed.
    return english ? "\"" + n + "\" is not an operand of the LX7 relay. Nothing was changed."
                   : "\"" + n + "\", LX7 rölesinin bir operandı değil. Hiçbir şey değiştirilmedi.";
}

std::string OperandNotUsedText(std::string_view from, bool english)
{
    const std::string f(from);
    return english ? f + " is used nowhere in the program. Nothing was changed."
                   : f + " programın hiçbir yerinde kullanılmıyor. Hiçbir şey değiştirilmedi.";
}

std::string SameOperandText(std::string_view from, bool english)
{
    const std::string f(from);
    return english ? f + " would be replaced by itself. Nothing was changed."
                   : f + " yine kendisiyle değiştirilirdi. Hiçbir şey değiştirilmedi.";
}

std::string ReplaceConflictText(std::string_view place, std::string_view from, std::string_view to,
                                ReplaceConflict conflict, std::string_view detail, bool english)
{
    const std::string t(to);
    const std::string d(detail);
    std::string why;
    // `detail` is used only by CoilType and FieldKind. For a value outside the enumerators, `why`
    // stays empty and the parentheses come out empty.
    switch (conflict) {
    case ReplaceConflict::NotAContact:
        why = english ? t + " cannot be a contact" : t + " kontak olarak kullanılamaz";
        break;
    case ReplaceConflict::NotACoil:
        why = english ? t + " cannot be a coil" : t + " çıkış olarak kullanılamaz";
        break;
    case ReplaceConflict::CoilType:
        why = english ? t + " has no coil type \"" + d + "\""
                      : t + " için \"" + d + "\" çıkış tipi yok";
        break;
    case ReplaceConflict::NoEdge:
        why = english ? t + " cannot be a rising or falling edge contact"
                      : t + " yükselen veya düşen kenar kontağı olamaz";
        break;
    case ReplaceConflict::FieldKind:
        why = english ? "this field takes only " + d + " operands"
                      : "bu alan yalnızca " + d + " operandlarını alır";
        break;
    }
    const std::string head = std::string(place) + ": ";
    // The place and ": " lead in both languages. English then names the replacement first ("T
    // cannot replace F"), while Turkish names the replaced operand first ("F yerine T").
    return english ? head + t + " cannot replace " + std::string(from) + " here (" + why +
                         "). Nothing was changed."
                   : head + std::string(from) + " yerine " + t + " kullanılamaz (" + why +
                         "). Hiçbir şey değiştirilmedi.";
}

std::string RecentFileMissingText(std::string_view path, bool english)
{
    const std::string p(path);
    // The path is quoted, and the text says it has left the recent-files list.
    return english ? "\"" + p + "\" no longer exists. It has been removed from the recent files."
                   : "\"" + p + "\" artık yok. Son kullanılan dosyalar listesinden çıkarıldı.";
}

std::string InsertStateQuestionText(int line, int lastLine, bool english)
{
    // Insert uses the first entry before the line, the second before the last line, and the third
    // at the end (English only).
    return StateQuestion(MessageId::kInsertStateAt, MessageId::kInsertStateAndDelete,
                         MessageId::kInsertStateEnd, line, lastLine, english);
}

std::string DeleteStateQuestionText(int line, int lastLine, bool english)
{
    // Delete has the same layout as insert, with the delete entries.
    return StateQuestion(MessageId::kDeleteStateAt, MessageId::kDeleteStateAndInsert,
                         MessageId::kDeleteStateEnd, line, lastLine, english);
}

} // namespace ziru
