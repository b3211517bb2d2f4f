// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/field_catalogue.h"
#include "model/ladder_declarations.h"
#include "params/param_table.h"

#include <cstdint>
#include <string>
#include <vector>

// The values a run-time screen page or a menu item embeds: their names in both
// languages, the lists their numbers are chosen from, and the placeholder that the
// designers' previews show where the relay will show the value.
namespace ziru {

constexpr int kScreenValueTypes = field_range::kScreenValueType.count();
constexpr int kMenuItemTypes = field_range::kMenuItemType.count();

const std::vector<BilingualText> &ScreenValueTypeNames();
const std::vector<BilingualText> &MenuItemTypeNames();

// How many numbers the type's number list offers (0: the type has no number).
int ScreenNumberCount(std::int32_t type);
int MenuNumberCount(std::int32_t type);

// The English/Turkish name of number `no` (1-based) in a menu type's list: "AnIn2 Offset"
// for the analog input offsets, "PTC1 Offset" for the PTC offsets, else the number.
std::string MenuNumberName(std::int32_t type, std::int32_t no);

// Placeholders, Windows-1254: "#####", "##.##", "###°C" ...; empty for screen type 0.
std::string ScreenPlaceholder(const ProjectModel &model, std::int32_t type, std::int32_t no);
std::string MenuPlaceholder(const ProjectModel &model, std::int32_t type, std::int32_t no);

// The column a value on row 2 is moved to so that `length` characters end by column 16;
// the column itself when they do, or when the value is on row 1.
std::int32_t CorrectedValueColumn(std::int32_t row, std::int32_t column, std::size_t length);

} // namespace ziru
