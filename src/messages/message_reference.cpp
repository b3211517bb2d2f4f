// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/message_reference.h"

#include "messages/composed_messages.h"
#include "messages/file_messages.h"
#include "messages/message_id.h"
#include "messages/message_table.h"

#include <cerrno>

namespace ziru {

namespace {

// The editor's own messages name a file and the system's reason; the list shows them
// over this example.
constexpr std::string_view kExampleFile = "plant.ldr";
// Only the replace question uses this second name, so its listed text names both example files.
constexpr std::string_view kExampleBackup = "plant_backup_.ldr";
// The guide page differs by language, so each list shows the page of its own language;
// OwnMessageText picks it with the same flag that picks the wording.
constexpr std::string_view kExampleGuidePageEnglish =
    "/usr/share/doc/ziru-ladder/docs/guide/en/first-program.md#timer";
constexpr std::string_view kExampleGuidePageTurkish =
    "/usr/share/doc/ziru-ladder/docs/guide/tr/first-program.md#timer";

// Composes one of the editor's own messages for the list by passing the example values and a fixed
// errno or file kind to that message's composer, so the listed text has the same shape as the one
// the user sees. An id without a case gives the empty text.
std::string OwnMessageText(MessageId id, bool english)
{
    switch (id) {
    case MessageId::kFileNotRead:
        return FileNotReadText(kExampleFile, EACCES, english);
    case MessageId::kFileNotWritten:
        return FileNotWrittenText(kExampleFile, ENOSPC, english);
    case MessageId::kNotARegularFile:
        return NotARegularFileText(kExampleFile, SpecialFileKind::Directory, english);
    case MessageId::kReplaceFileQuestion:
        return ReplaceFileQuestionText(kExampleFile, kExampleBackup, english);
    case MessageId::kGuideNotOpened:
        return GuideNotOpenedText(english ? kExampleGuidePageEnglish : kExampleGuidePageTurkish,
                                  english);
    case MessageId::kDeviceReset:
        return DeviceResetText(english);
    // Every id in kOwnMessages has a case above, so only ids outside that list land here.
    default:
        return {};
    }
}

// These follow the table's entries in MessageList in this order. An id added here needs a case in
// OwnMessageText, or it is listed with an empty text.
constexpr MessageId kOwnMessages[] = {MessageId::kFileNotRead,     MessageId::kFileNotWritten,
                                      MessageId::kNotARegularFile, MessageId::kReplaceFileQuestion,
                                      MessageId::kGuideNotOpened,  MessageId::kDeviceReset};

// A text inside a Markdown table cell: the characters Markdown would read as markup or
// as a cell border are escaped, and the text is quoted so that the blanks at the ends
// of a composed piece stay visible.
std::string TableCell(const std::string &text)
{
    std::string cell = "\"";
    // Each byte of a multi-byte UTF-8 character is 0x80 or above, so it never matches the ASCII
    // characters tested below and passes through unchanged, as in the Turkish texts.
    for (const char c : text) {
        // Example: the text a|b_ becomes the cell "a\|b\_", so the bar is not read as a cell
        // border nor the underscore as emphasis.
        if (c == '|' || c == '\\' || c == '*' || c == '_' || c == '`' || c == '<' || c == '[' ||
            c == ']') {
            cell += '\\';
        }
        cell += c;
    }
    return cell + "\"";
}

} // namespace

std::vector<MessageListEntry> MessageList(bool english)
{
    std::vector<MessageListEntry> list;
    // Counting from 0 to kMessageCount - 1 keeps the table's rows in ascending number order.
    for (int number = 0; number < kMessageCount; ++number) {
        // A number is listed in both languages when either has a text: a piece that one
        // language leaves empty (its words stand elsewhere in that language) is listed empty.
        if (!MessageText(number, true).empty() || !MessageText(number, false).empty()) {
            // The view is copied into the entry's own string. Example: 125 has an English text but
            // an empty Turkish half, so the Turkish list still has an entry 125, with an empty
            // text.
            list.push_back({number, std::string(MessageText(number, english))});
        }
    }
    // They follow all table entries in kOwnMessages order, whatever their numbers.
    for (const MessageId id : kOwnMessages) {
        list.push_back({MessageNumber(id), OwnMessageText(id, english)});
    }
    return list;
}

std::string MessageReferencePage(bool english)
{
    // The heading, the introduction and the table's header row come first, and each row appended
    // below must keep the header's two columns.
    std::string page =
        english ? "# Messages\n\n"
                  "Every message of the editor and of `ziru`, by its number, as the program "
                  "shows it in English. `ziru messages` prints the same list, and `ziru "
                  "messages --lang tr` the Turkish one. Some entries are pieces that the "
                  "program joins with a name, a number or another piece; the quotes show the "
                  "blanks at their ends. The messages from 1000 on name a file and the "
                  "system's reason; they are shown here for `plant.ldr`.\n\n"
                  "What the messages of a download mean and what to do about them: "
                  "[Downloading](downloading.md#what-the-messages-mean). Messages of the "
                  "syntax check select the cell they are about: "
                  "[Check the program](first-program.md#check-the-program).\n\n"
                  "| No | Message |\n|---|---|\n"
                : "# Mesajlar\n\n"
                  "Editörün ve `ziru`'nun bütün mesajları, numaralarıyla ve programın "
                  "Türkçe gösterdiği biçimde. `ziru messages --lang tr` aynı listeyi, `ziru "
                  "messages` İngilizcesini yazar. Bazı kayıtlar, programın bir ad, bir sayı "
                  "ya da başka bir parçayla birleştirdiği parçalardır; tırnaklar uçlarındaki "
                  "boşlukları gösterir. 1000'den başlayan mesajlar bir dosyanın adını ve "
                  "sistemin verdiği nedeni söyler; burada `plant.ldr` için gösterilmiştir.\n\n"
                  "Aktarma mesajlarının anlamı ve ne yapılacağı: "
                  "[Cihaza aktarma](downloading.md#mesajların-anlamı). Sözdizimi denetiminin "
                  "mesajları ilgili hücreyi seçer: "
                  "[Programı denetlemek](first-program.md#programı-denetlemek).\n\n"
                  "| No | Mesaj |\n|---|---|\n";
    for (const MessageListEntry &entry : MessageList(english)) {
        // Example: entry 24 in English becomes the row | 24 | "Done" |, and the Turkish entry 125
        // becomes | 125 | "" |.
        page += "| " + std::to_string(entry.number) + " | " + TableCell(entry.text) + " |\n";
    }
    return page;
}

} // namespace ziru
