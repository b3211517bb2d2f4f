// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Where the user guide tells about a window: F1 in a window opens this page. A window is
// named by its object name (its class name, "TTimerForm", for most); the page is a file of
// the guide's language folders (docs/guide/en, docs/guide/tr) and a place on it, marked
// in both languages' page by the same `<a id="...">`.
namespace ziru {

struct GuidePage
{
    std::string_view file;   // "function-blocks.md"
    std::string_view anchor; // "counters", or empty for the top of the page
};

struct WindowGuidePage
{
    std::string_view window; // the window's object name
    GuidePage page;
};

// Every window with its page.
std::span<const WindowGuidePage> GuideWindowPages();

// The page of a window; nullopt for a name that is not a window's.
std::optional<GuidePage> GuidePageOfWindow(std::string_view windowName);

// The page's path under the guide's folder, in the project's language, with its place:
// "<guide>/tr/function-blocks.md#counters".
std::string GuidePagePath(std::string_view guideFolder, bool english, const GuidePage &page);

// The guide's folder for a program in `programFolder`: the installed copy (the docs
// folder beside the program's installation) when it is there, otherwise the source tree's
// (a program run from its build); empty when neither has the guide.
// `isGuide` tells whether a folder holds the guide.
std::string FindGuideFolder(std::string_view programFolder, std::string_view installedRelative,
                            std::string_view sourceFolder,
                            const std::function<bool(const std::string &)> &isGuide);

} // namespace ziru
