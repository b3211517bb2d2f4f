// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/json_support.h"

namespace ziru {
struct ProjectModel;
}

// The ladder in the JSON form: one object per used line with its five contacts (by
// operand text), its five link codes (by the sides they join), its coil and its comment.
namespace ziru::json {

// Whether the line (1..256) holds any contact, link, coil or comment byte that counts.
bool IsLineUsed(const ProjectModel &model, int line);

Json WriteLadder(const ProjectModel &model);
// Lines first..last (clamped to 1..256) in the same form, numbered from 1: the block that
// the clipboard carries. Empty lines are left out, as in the whole ladder.
Json WriteLadderLines(const ProjectModel &model, int first, int last);

// Reads the "ladder" array into a model whose ladder is empty.
void ReadLadder(const ReadContext &context, const Json &ladder, ProjectModel &model);
// Reads an array of lines numbered 1..lastLine into a model whose ladder is empty;
// `path` names the array in refusals.
void ReadLadderLines(const ReadContext &context, const Json &ladder, const std::string &path,
                     int lastLine, ProjectModel &model);

} // namespace ziru::json
