// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/operand_counts.h"
#include "model/records_io.h"

// Run-time screens, the menu designer and the older SET menu.
namespace ziru {

using LcdText = ShortString<kLcdColumns>;
using PasswordText = ShortString<4>;

constexpr int kScreenCount = 33; // 0 is the welcome screen
constexpr int kPagesPerScreen = 4;

struct ScreenPage
{
    Int32Le Active;
    LcdText Line1;
    LcdText Line2;
    std::uint8_t Padding1[2] = {};
    Int32Le Column;    // 1..16
    Int32Le Row;       // 1, 2
    Int32Le Duration;  // seconds, 1..240
    Int32Le Backlight; // 0 OFF, 1 ON, 2 flashing, 3 follows Aux48
    Int32Le ParamType; // embedded value type 0..20
    Int32Le ParamNo;
    Int32Le Loops;                   // page 1 only
    Int32Le LC;                      // page 1 only
    LadderCommentText LadderComment; // page 1 only
    CommentText Comment;
    std::uint8_t Padding2[1] = {};
};
static_assert(sizeof(ScreenPage) == 140);
static_assert(offsetof(ScreenPage, Line2) == 21);
static_assert(offsetof(ScreenPage, Column) == 40);
static_assert(offsetof(ScreenPage, LC) == 68);
static_assert(offsetof(ScreenPage, LadderComment) == 72);
static_assert(offsetof(ScreenPage, Comment) == 93);

struct ScreenRecord
{
    ScreenPage Pages[kPagesPerScreen];
};
static_assert(sizeof(ScreenRecord) == 560);

struct ScreenSettings
{
    Int32Le FlashOnTime;       // tenths of a second, 2..20
    Int32Le FlashOffTime;      // tenths of a second, 2..20
    Int32Le IOScreenBacklight; // 0 OFF, 1 ON, 2 Aux48
};
static_assert(sizeof(ScreenSettings) == 12);

constexpr int kMenuLevels = 3;
constexpr int kMenuItemsPerLevel = 32;

struct MenuItem
{
    std::uint8_t EndMark = {}; // 1: the list ends before this item
    LcdText Line1;
    LcdText Line2;
    std::uint8_t Padding1[1] = {};
    Int32Le Column;
    Int32Le Row;
    Int32Le ItemType; // 0..11
    Int32Le ParamNo;
    CommentText Comment;
    std::uint8_t Padding2[2] = {};
};
static_assert(sizeof(MenuItem) == 100);
static_assert(offsetof(MenuItem, Line2) == 18);
static_assert(offsetof(MenuItem, Column) == 36);
static_assert(offsetof(MenuItem, Comment) == 52);

struct MenuLevelPassword
{
    LcdText Line1;
    LcdText Line2;
    std::uint8_t Padding1[2] = {};
    Int32Le Column;
    Int32Le Row;
    Int32Le PasswordActive;
    PasswordText Password;
    std::uint8_t Padding2[3] = {};
};
static_assert(sizeof(MenuLevelPassword) == 56);
static_assert(offsetof(MenuLevelPassword, Column) == 36);
static_assert(offsetof(MenuLevelPassword, Password) == 48);

struct SetMenuItem
{
    Int32Le Level; // 0-based
    Int32Le Item;  // -1 none; 2n-2 / 2n-1 timer n tA / tB; 31+n counter n
    LcdText TextA;
    LcdText TextB;
    CommentText Comment;
};
static_assert(sizeof(SetMenuItem) == 88);
static_assert(offsetof(SetMenuItem, TextB) == 25);
static_assert(offsetof(SetMenuItem, Comment) == 42);

struct SetMenuNote
{
    Int32Le Item;
    Int32Le NoteDuration; // seconds 0..999, 0 until changed
    LcdText TextA;
    LcdText TextB;
    CommentText Comment;
};
static_assert(sizeof(SetMenuNote) == 88);

} // namespace ziru
