// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QWidget;

namespace ziru {
struct ProjectModel;
}

// The window agrees with the model: the cells of the table window (or designer) on top are
// what the core's description of that table gives for the model now, the text that
// `ziru show` prints. Empty when they agree, else the first cell that does not.
namespace ziru::monkey {

std::string CheckWindowCells(QWidget *window, const ProjectModel &model);

} // namespace ziru::monkey
