// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/list_items.h"

#include "messages/message_table.h"

#include <algorithm>
#include <array>

namespace ziru {

std::vector<BilingualText> NumberItems(int count)
{
    // The 32 texts are built once and shared by every call. Each call copies the ones it needs
    // into a new vector.
    static const std::array<std::string, 32> numbers = [] {
        std::array<std::string, 32> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = std::to_string(i + 1);
        }
        return texts;
    }();
    std::vector<BilingualText> items;
    // A negative count gives an empty list, and a count above 32 is cut to 32.
    const int n = std::clamp(count, 0, int(numbers.size()));
    items.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        items.push_back({numbers[std::size_t(i)], numbers[std::size_t(i)]});
    }
    return items;
}

BilingualText BilingualMessage(MessageId id)
{
    return {MessageText(id, true), MessageText(id, false)};
}

} // namespace ziru
