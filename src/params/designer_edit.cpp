// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/designer_edit.h"

#include "model/operand_counts.h"

namespace ziru {

std::string LcdLineFromTyped(std::string_view text)
{
    std::string line;
    for (char c : text) {
        if (int(line.size()) == kLcdColumns) {
            break;
        }
        line += c == '"' ? '\xB0' : c;
    }
    return line;
}

std::int32_t ReadTypedNumber(std::string_view text)
{
    return ReadNumberText(text);
}

} // namespace ziru
