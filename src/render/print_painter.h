// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/print_primitives.h"

#include <QFont>

class QPainter;

// Paints laid-out print pages on any Qt paint device: a printer, a PDF file, a preview
// or an image. The page's coordinates are the device's pixels from the top left corner
// of its printable area.
namespace ziru {

// The print font: "MS Sans Serif" where the system has it, else the nearest sans serif
// (the metrics of the layout do not depend on the face).
QFont PrintQFont(const PrintFont &font);

void PaintPrintedPage(QPainter &painter, const PrintedPage &page);

} // namespace ziru
