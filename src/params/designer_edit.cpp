// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/designer_edit.h"

#include "lcd/lcd_char_set.h"
#include "model/operand_counts.h"

namespace ziru {

std::string LcdLineFromTyped(std::string_view text)
{
    // The cut to kLcdColumns comes before WithDegreeSigns, so quotes past the line's width are
    // dropped, not converted.
    return WithDegreeSigns(text.substr(0, kLcdColumns));
}

std::int32_t ReadTypedNumber(std::string_view text)
{
    return ReadNumberText(text);
}

} // namespace ziru
