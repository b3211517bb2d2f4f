// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey_prompt.h"

namespace ziru::monkey {

namespace {

// The lead byte's top bits give the sequence length: under 0x80 is one byte, and 0xC5 >> 5 == 6
// means two; a bad lead byte, a sequence cut short, or a follower not 10xxxxxx fails.
bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80         ? 1
                                   : (c >> 5) == 6  ? 2
                                   : (c >> 4) == 14 ? 3
                                   : (c >> 3) == 30 ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

} // namespace

// The draw comes from the generator that Answer seeded, so a replay answers alike; a 7 closes the
// window under the message, and depth_ stops a nested message from closing another. The answer is
// the draw's low bit.
int MonkeyPrompt::Show(const MessageRequest &request)
{
    ++shown_;
    last_ = request.text;
    if (request.text.empty() || !IsUtf8(request.text)) {
        fault =
            "a message without a readable text (number " + std::to_string(request.number) + ")";
    }
    const int draw = random_.below(8);
    if (draw == 7 && depth_ == 0 && closeUnder) {
        ++depth_;
        closeUnder();
        --depth_;
    }
    return draw % 2;
}

} // namespace ziru::monkey
