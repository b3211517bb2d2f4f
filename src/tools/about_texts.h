// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// What the About windows show, in English (TAboutForm) or Turkish (THakkindaForm): the
// product, its version, the maker and its address. The window adds the version of Qt the
// program runs on.
namespace ziru {

struct AboutTexts
{
    std::string_view windowTitle;
    std::string_view productName;
    std::string_view version;
    std::string_view description;
    std::string_view maker;
    std::string_view address;
    std::string_view qtVersionCaption; // followed by the version
    std::string_view closeButton;
};

const AboutTexts &AboutTextsIn(bool english);

} // namespace ziru
