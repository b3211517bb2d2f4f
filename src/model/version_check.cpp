// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/version_check.h"

#include "messages/message_table.h"
#include "model/operands.h"

#include <array>
#include <string_view>
#include <vector>

namespace ziru {

namespace {

// Puts ", " only between names; an empty list gives an empty string.
std::string JoinNames(const std::vector<std::string_view> &names)
{
    std::string text;
    for (const auto name : names) {
        if (!text.empty()) {
            text += ", ";
        }
        text += name;
    }
    return text;
}

// Contacts that only version 2.3 knows, in the order the message lists them.
std::vector<std::string_view> NewContacts(const ProjectModel &model)
{
    // Each flag shares its index with kNames, so the message order comes from kNames, not from
    // where the contacts appear.
    std::array<bool, 5> used{};
    for (const auto &column : model.Contacts) {
        for (const LadderCell &cell : column) {
            const std::int32_t kind = cell.Kind;
            used[0] = used[0] || kind == kPswd;
            used[1] = used[1] || kind == kCfgFlg;
            used[2] = used[2] || kind == kRTCWA;
            used[3] = used[3] || kind == kRTCYA;
            // ErrRTC is one system flag, so both the kind and the index must match.
            used[4] = used[4] || (kind == kSysFlag && cell.Index == kErrRTC);
        }
    }
    static constexpr std::array<std::string_view, 5> kNames = {"Pswd", "CfgFlg", "RTCWA", "RTCYA",
                                                               "ErrRTC"};
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (used[i]) {
            names.push_back(kNames[i]);
        }
    }
    return names;
}

// Menu designer item types 8..11.
std::vector<std::string_view> NewMenuItemTypes(const ProjectModel &model, bool english)
{
    std::array<bool, 4> used{};
    for (const auto &level : model.MenuItems) {
        for (const MenuItem &item : level) {
            const std::int32_t type = item.ItemType;
            if (type >= 8 && type <= 11) {
                // Type 8 sets used[0] ("CfgFlg") and 11 sets used[3] ("Special Password"); other
                // types are ignored.
                used[std::size_t(type - 8)] = true;
            }
        }
    }
    // Not static because the last name depends on the language. The views point at string
    // literals, which outlive the call.
    const std::array<std::string_view, 4> names = {"CfgFlg", "PTC Offset", "AnIn Offset",
                                                   english ? "Special Password" : "Özel Şifre"};
    std::vector<std::string_view> result;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (used[i]) {
            result.push_back(names[i]);
        }
    }
    return result;
}

// Run-time screen field types 19 (time) and 20 (date).
std::vector<std::string_view> NewScreenFields(const ProjectModel &model, bool english)
{
    bool time = false;
    bool date = false;
    for (const ScreenRecord &screen : model.Screens) {
        for (const ScreenPage &page : screen.Pages) {
            time = time || page.ParamType == 19;
            date = date || page.ParamType == 20;
        }
    }
    std::vector<std::string_view> result;
    if (time) {
        // Like the menu names, these views refer to literals and stay valid after return.
        result.push_back(english ? "Time; HR:MM:SC" : "Saat; SA:DA:SN");
    }
    if (date) {
        result.push_back(english ? "Date; DD/MM/YYYY" : "Tarih; GG/AA/YYYY");
    }
    return result;
}

void AppendGroup(std::string &text, const std::vector<std::string_view> &names, MessageId suffix,
                 bool english)
{
    if (names.empty()) {
        return;
    }
    // The "and" separator goes only between groups, and only when earlier text exists; each
    // non-empty group ends with its own suffix.
    if (!text.empty()) {
        text += MessageText(MessageId::kAndSeparator, english);
    }
    text += JoinNames(names);
    text += MessageText(suffix, english);
}

} // namespace

std::string VersionText(std::int32_t version)
{
    if (version >= 256) {
        // 516 is 2*256+4, so it gives "V2.4". Values below 256 read as tenths: 23 gives "V2.3".
        return "V" + std::to_string(version / 256) + "." + std::to_string(version % 256);
    }
    return "V" + std::to_string(version / 10) + "." + std::to_string(version % 10);
}

std::string CheckVer2_3(const ProjectModel &model, bool english)
{
    // The contacts group has no suffix. Pswd, ErrRTC and a time field give "Pswd, ErrRTC", the
    // and-separator, "Time; HR:MM:SC", then the runtime-screens suffix.
    std::string text = JoinNames(NewContacts(model));
    AppendGroup(text, NewMenuItemTypes(model, english), MessageId::kInMenuDesigner, english);
    AppendGroup(text, NewScreenFields(model, english), MessageId::kInRuntimeScreens, english);
    return text;
}

} // namespace ziru
