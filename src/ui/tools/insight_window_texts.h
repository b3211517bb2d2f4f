// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

// What the Cross Reference and Compare with windows share: their texts and how often they
// look whether the project changed.
namespace ziru::insight_window {

// Milliseconds between two looks at the edit history's revision.
inline constexpr int kWatchInterval = 400;

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// One of the window's own captions, in the project's language.
inline QString Pick(bool english, const char *en, const char *tr)
{
    return QString::fromUtf8(english ? en : tr);
}

} // namespace ziru::insight_window
