// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/about_texts.h"

#include "model/project.h"

namespace ziru {

namespace {

// Both sets give the fields in the struct's order, so each text lines up with its translation. The
// product name and the address are the same in both.
constexpr AboutTexts kEnglish{
    "About",
    "ZIRU® Ladder Editor",
    "Version 2.3 Rev.B",
    "Programming tool for the LX7 family of programmable relays",
    "ZIRU LX7 programmable relays",
    kMakerWebAddress,
    "Qt version: ",
    "OK",
};

constexpr AboutTexts kTurkish{
    "Hakkında",
    "ZIRU® Ladder Editor",
    "Sürüm 2.3 Rev.B",
    "LX7 ailesi programlanabilir röleler için programlama aracı",
    "ZIRU LX7 programlanabilir röleler",
    kMakerWebAddress,
    "Qt sürümü: ",
    "Tamam",
};

} // namespace

// false selects the Turkish texts. Both sets are namespace-scope constants, so the returned
// reference stays valid.
const AboutTexts &AboutTextsIn(bool english)
{
    return english ? kEnglish : kTurkish;
}

} // namespace ziru
