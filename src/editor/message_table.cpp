/*
 * Looks up a fixed message text by its number and language in a compile-time table of English and
 * Turkish pairs. A number outside the table gives empty text.
 */
#include "editor/message_table.h"

#include <array>

namespace ziru {

namespace {

struct Entry {
    std::string_view english;
    std::string_view turkish;
};

// clang-format off
constexpr std::array<Entry, kMessageCount> kMessages = [] {
    // Value-initialised, so each number without an entry holds empty text in both languages.
    std::array<Entry, kMessageCount> t{};
    t[47] = {"Wrong file or file corrupted!", "Yanlış dosya veya dosya bozuk!"};
    return t;
}();
// clang-format on

} // namespace

std::string_view MessageText(int number, bool english)
{
    if (number < 0 || number >= kMessageCount) {
        return {};
    }
    const Entry &e = kMessages[std::size_t(number)];
    // Any value of `english` other than true picks the Turkish text.
    return english ? e.english : e.turkish;
}

} // namespace ziru
