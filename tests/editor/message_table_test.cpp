// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/composed_messages.h"
#include "messages/message_table.h"
#include "model/project.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace ziru {
namespace {

// true selects English and false Turkish. The view is turned into a string so pieces can be joined
// with +.
std::string En(int number)
{
    return std::string(MessageText(number, true));
}

std::string Tr(int number)
{
    return std::string(MessageText(number, false));
}

// One message number with its expected text in each language; name labels failures.
struct ExactCase
{
    const char *name;
    int number;
    const char *english;
    const char *turkish;
};

// Exact texts, blanks at either end included: callers glue names and numbers to them.
TEST(MessageTable, ExactTextsInBothLanguages)
{
    // Many entries begin or end with blanks or punctuation (35, 56, 44, 167, 168, 109, 256–258),
    // or hold quotes and the degree sign. Whole-string equality catches one lost or extra
    // character at those edges.
    const ExactCase cases[] = {
        {"wrong_file", 47, "Wrong file or file corrupted!", "Yanlış dosya veya dosya bozuk!"},
        {"load_question", 53,
         "There exists unsaved data and all unsaved data will be lost. Would you like to load "
         "another work?",
         "Saklanmamış bilgiler var ve saklanmamış bilgiler kaybolacak. Başka bir çalışmayı "
         "yüklemek istiyor musunuz?"},
        {"done", 24, "Done", "Tamam"},
        {"missing_link", 2, "Missing Link...", "Eksik bağlantı..."},
        {"coil_rule_leading_comma", 35,
         ", can not be used more then once as an output coil. Refer to user manual for output "
         "coil usage rules.",
         ", çıkış kontağı olarak birden fazla defa kullanılamaz. Çıkış kontağının kullanım "
         "kuralları için kullanım kılavuzuna bakınız."},
        {"timer_input_leading_blank", 56, " (timer) input is used more then once.",
         " (zaman rölesi) girişi birden fazla defa kullanılmış."},
        {"quotes", 55, "Would you like to review \"Warnings\" before download?",
         "Veri aktarımından önce \"Uyarılar\"ı incelemek ister misiniz?"},
        {"degree_sign", 188, "Enter [ \" ] to display ( ° ) degree symbol.",
         "Derece işareti ( ° ) için [ \" ] giriniz."},
        {"transfer_label_trailing_blank", 44,
         "Downloading to device : ", "Veri aktarılıyor. Cihaz : "},
        {"enabled_two_blanks", 167, "Enabled  ", "Etkin  "},
        {"disabled_two_blanks", 168, "Disabled  ", "Etkin Değil  "},
        {"end_mark", 109, " - End", " - Son"},
        {"menu_designer_suffix", 256, " in Menu Designer", " Menü Tasarımında"},
        {"and", 257, ", and ", ", ve "},
        {"screens_suffix", 258, " in Runtime Screens", " Güncel Ekranlarda"},
        {"state_info", 133,
         "When SmARst is ON; execution jumps to the State at Line 1 (from any State).",
         "SmARst girişi ON iken, akış 1 numaralı satırdaki Duruma atlar (herhangi bir "
         "Durumdan)."},
        {"reset_state_outputs", 139,
         "1.Line is RESET State. All outputs are always forced to \"OFF\" at RESET State.",
         "1.satır RESET Durumudur. RESET durumunda bütün çıkışlar her zaman \"OFF\" tur."},
        {"print_title", 198, "Ladder Diagram", "\"Ladder\" Diyagram"},
        {"reserved_passwords", 202,
         "B7D0...B7DF range is reserved for system use at level 3. Select another password....",
         "B7D0...B7DF aralığı 3. seviyede sistem parametreleri menüleri için ayrılmıştır. "
         "Lütfen başka bir şifre girin...."},
        {"older_version", 254, "Older version work file has been converted to current version...",
         "Eski sürüm çalışma dosyası kullanmakta olduğunuz sürüme uygun olarak güncellendi..."},
    };
    for (const ExactCase &c : cases) {
        // SCOPED_TRACE attaches the case name to every failure raised in this iteration.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(En(c.number), c.english);
        EXPECT_EQ(Tr(c.number), c.turkish);
    }
}

// 196 and 197 follow a quoted file name and read the same in either language.
TEST(MessageTable, FileMessagesCarryBothLanguages)
{
    // 196 and 197 hold both languages in one string, Turkish first, so either flag returns the
    // same text.
    EXPECT_EQ(En(196), " dosyası bulunamadı... / file does not exist...");
    EXPECT_EQ(En(197),
              " dosyası \"salt okunur\". Editör \"salt okunur\" dosyayı açamaz... / File is "
              "\"read only\". You can not open a \"read only\" file with this editor...");
    EXPECT_EQ(Tr(196), En(196));
    EXPECT_EQ(Tr(197), En(197));
}

// Guards the seams of composed texts: a lost or doubled blank at a piece's end shows up
// only once the pieces are put together.
TEST(MessageTable, PiecesComposeTheWholeSentences)
{
    // The version goes between the two pieces, so 59 must end with a blank and 60 must begin with
    // the full stop.
    EXPECT_EQ(En(59) + "V2.4" + En(60),
              "The version of the file that you want to load is V2.4. This editor does not "
              "support this version.");
    EXPECT_EQ(Tr(59) + "V2.4" + Tr(60),
              "Yüklemek istediğiniz dosyanın sürümü V2.4. Kullandığınız editör bu sürümü "
              "desteklemiyor.");
    // 117 and 118 wrap the upper limit of the range in the same way.
    EXPECT_EQ(En(117) + "99:59" + En(118), "Valid range: t.Min ... 99:59. Enter a new value...");
    EXPECT_EQ(Tr(117) + "99:59" + Tr(118),
              "Tanımlı aralık: t.Min ... 99:59. Yeni bir değer girin...");
    // The device type follows 211, and the firmware version follows 212.
    EXPECT_EQ(En(211) + "LX7-K-XXXX-14D" + En(212) + "2.3",
              "Device Type: LX7-K-XXXX-14D, Firmware Version: 2.3");

    // State insertion at row 7: the two languages place the pieces differently.
    EXPECT_EQ(En(123) + "7" + En(124) + "48" + En(125),
              "A new state will be inserted at line 7 and the state at line 48 will be deleted. "
              "All state lines will be renumbered, \"next state\" indexes and Parameter no's at "
              "Menu Designer Lists will be updated accordingly. Do you want to continue?");
    // Turkish puts the line number first and needs only 123 and 124, which is why 125 has no
    // Turkish text.
    EXPECT_EQ("7" + Tr(123) + "48" + Tr(124),
              "7. satıra yeni bir durum eklenecek ve 48. satırdaki durum silinecek. Durum sıra "
              "numaraları, \"sonraki durum\" indeksleri ve Menü Tasarımı Listelerindeki "
              "Parametre no'ları güncellenecek. Devam etmek istiyor musunuz?");
    // The delete-then-insert question uses 127–129 the same way. In Turkish only 127 and 128 are
    // used, so 129 is empty.
    EXPECT_EQ(En(127) + "7" + En(128) + "48" + En(129),
              "The state at line 7 will be deleted and a new state at line 48 will be inserted. "
              "All state lines will be renumbered, \"next state\" indexes and Parameter no's at "
              "Menu Designer Lists will be updated accordingly. Do you want to continue?");
    EXPECT_EQ("7" + Tr(127) + "48" + Tr(128),
              "7. satır silinecek ve 48. satıra yeni bir durum eklenecek. Durum sıra "
              "numaraları, \"sonraki durum\" indeksleri ve Menü Tasarımı Listelerindeki "
              "Parametre no'ları güncellenecek. Devam etmek istiyor musunuz?");
}

// The port message keeps its text and adds the device, the system's reason and, when access
// is denied, the group to join, each on a line of its own.
TEST(MessageTable, APortThatCannotBeOpenedNamesTheDeviceAndTheReason)
{
    // With an empty group, only a second line with the device and the system's reason is added.
    EXPECT_EQ(CannotOpenPortText("/dev/ttyS0", "No such file or directory", "", true),
              "Can not open COM port...\n/dev/ttyS0: No such file or directory");
    // A group name adds a third line telling the user to join that group.
    EXPECT_EQ(CannotOpenPortText("/dev/ttyUSB0", "Permission denied", "dialout", true),
              "Can not open COM port...\n/dev/ttyUSB0: Permission denied\nThe user must be a "
              "member of the group \"dialout\" that owns /dev/ttyUSB0 (sudo usermod -aG dialout "
              "$USER, then log in again).");
    // false switches the fixed text and the advice to Turkish, while the system's reason is kept
    // exactly as passed.
    EXPECT_EQ(CannotOpenPortText("/dev/ttyUSB0", "Permission denied", "dialout", false),
              "COM port açılamadı...\n/dev/ttyUSB0: Permission denied\nKullanıcı, /dev/ttyUSB0 "
              "aygıtının sahibi olan \"dialout\" grubunun üyesi olmalıdır (sudo usermod -aG "
              "dialout $USER, ardından oturumu yeniden açın).");
}

TEST(MessageTable, UnsupportedDeviceNamesTheMakersAddress)
{
    // Only that kMakerWebAddress appears somewhere in each text is checked, not its position.
    EXPECT_NE(En(62).find(kMakerWebAddress), std::string::npos);
    EXPECT_NE(Tr(62).find(kMakerWebAddress), std::string::npos);
}

TEST(MessageTable, NumbersOutsideTheTableAndUnusedNumbersAreEmpty)
{
    // Negative numbers, kMessageCount itself and the int extremes all lie outside 0..kMessageCount
    // − 1. Each gives an empty view in both languages.
    for (int number : {-1, kMessageCount, kMessageCount + 1, INT_MIN, INT_MAX}) {
        EXPECT_TRUE(MessageText(number, true).empty()) << number;
        EXPECT_TRUE(MessageText(number, false).empty()) << number;
    }
    // 3 and 259 lie inside the table but have no text.
    for (int number : {3, 259}) {
        EXPECT_TRUE(MessageText(number, true).empty()) << number;
        EXPECT_TRUE(MessageText(number, false).empty()) << number;
    }
}

// Gets the length of a UTF-8 sequence from its lead byte: below 0x80 is 1, top bits 110 give 2,
// 1110 give 3, 11110 give 4. A continuation byte (10xxxxxx) or anything from 0xF8 up gives 0. For
// example, 0xC3 >> 5 is 6, so 2.
std::size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    return (lead >> 3) == 0x1E ? 4 : 0;
}

// Walks the string one sequence at a time and checks only byte structure: a valid lead byte,
// enough bytes left, and each following byte of the form 10xxxxxx.
bool IsValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t len = Utf8SequenceLength(static_cast<unsigned char>(s[i]));
        // A sequence that would run past the end fails here, such as 0xE2 as the last byte, which
        // asks for 3 bytes with none left.
        if (len == 0 || i + len > s.size()) {
            return false;
        }
        for (std::size_t k = 1; k < len; ++k) {
            // Masking with 0xC0 keeps the top two bits, which must be 10 (0x80) in every
            // continuation byte.
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += len;
    }
    return true;
}

// A message shown in one language must exist in the other; only the English tails of the
// state questions (125, 129) have no Turkish counterpart, since Turkish composes them
// from fewer pieces.
TEST(MessageTable, EveryEntryExistsInBothLanguagesAndIsUtf8)
{
    // Every number is checked, unused ones included. An empty view is valid UTF-8, and a number
    // empty in both languages passes.
    for (int number = 0; number < kMessageCount; ++number) {
        SCOPED_TRACE(number);
        const std::string_view en = MessageText(number, true);
        const std::string_view tr = MessageText(number, false);
        EXPECT_TRUE(IsValidUtf8(en));
        EXPECT_TRUE(IsValidUtf8(tr));
        // 125 and 129 are the English last pieces of the state questions; Turkish builds those
        // questions from two pieces.
        if (number == 125 || number == 129) {
            EXPECT_FALSE(en.empty());
            EXPECT_TRUE(tr.empty());
            continue;
        }
        // Every other number has text in both languages or in neither.
        EXPECT_EQ(en.empty(), tr.empty());
    }
}

} // namespace
} // namespace ziru
