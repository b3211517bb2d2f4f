// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ladder grid's picture lists: which lists exist, their picture size and count.
// The pictures themselves belong to the window; the core only names list and index.
//
//   contact lists (NO, NC, RisingEdge, FallingEdge; ladder and electrical): 9 pictures,
//       0 editor, 1..8 simulation (1 + 4 current in + 2 operand on + 1 current out)
//   invert lists, ContactLink: 3 pictures (0 editor, 1 unpowered, 2 powered)
//   ContactEmpty: 2 used (0 editor, 1 simulation and paper), 3 in the list
//   Link: 36 (code k: k editor, k + 12 unpowered, k + 24 powered); LinkMenu: 12
//   coil frame lists: 7 (0 no coil, 1 coil, 2 unpowered, 3 powered, 4 no coil in
//       simulation, 5 coil and 6 no coil in the printed diagram)
//   Discrete 6, Timer 3, Counter 3, RunTimeScreen 6 (coil type symbols), SM 2.
namespace ziru {

enum class PictureList {
    LadderNO,
    LadderNC,
    LadderRisingEdge,
    LadderFallingEdge,
    ElectricalNO,
    ElectricalNC,
    ElectricalRisingEdge,
    ElectricalFallingEdge,
    LadderInvert,
    ElectricalInvert,
    ContactLink,
    ContactEmpty,
    Link,
    LinkMenu,
    LadderCoil,
    ElectricalCoil,
    Discrete,
    Timer,
    Counter,
    RunTimeScreen,
    SM,
};
constexpr int kPictureListCount = int(PictureList::SM) + 1;

struct PictureListInfo
{
    int width = 0;
    int height = 0;
    int count = 0;
};

constexpr PictureListInfo PictureListInfoOf(PictureList list)
{
    switch (list) {
    case PictureList::LadderInvert:
    case PictureList::ElectricalInvert:
    case PictureList::ContactLink:
    case PictureList::ContactEmpty:
        return {100, 60, 3};
    case PictureList::Link:
        return {30, 60, 36};
    case PictureList::LinkMenu:
        return {15, 23, 12};
    case PictureList::LadderCoil:
    case PictureList::ElectricalCoil:
        return {100, 60, 7};
    case PictureList::Discrete:
    case PictureList::RunTimeScreen:
        return {32, 16, 6};
    case PictureList::Timer:
    case PictureList::Counter:
        return {32, 16, 3};
    case PictureList::SM:
        return {32, 16, 2};
    default:
        return {100, 60, 9}; // the eight contact lists
    }
}

} // namespace ziru
