// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ladder_declarations.h"

#include <cstdint>
#include <string>

namespace ziru {

// The version word as the open procedure names it: "V2.4" for 516 (major.minor bytes
// from 256 on), "V1.1" for 11 and "V12.3" for 123 (tenths below 256).
std::string VersionText(std::int32_t version);

// What a version 2.2 file cannot hold, in the project language's words ("Pswd, ErrRTC,
// and Time; HR:MM:SC in Runtime Screens"); empty when the project fits version 2.2.
std::string CheckVer2_3(const ProjectModel &model, bool english);

} // namespace ziru
