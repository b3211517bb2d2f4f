// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/message_id.h"

#include <string_view>

namespace ziru {

constexpr int kMessageCount = 260;

// The numbered bilingual message table (UTF-8). Numbers no part of the system uses,
// and numbers outside 0..259, give the empty text.
std::string_view MessageText(int number, bool english);
std::string_view MessageText(MessageId id, bool english);

} // namespace ziru
