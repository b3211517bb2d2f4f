// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/print_jobs.h"

#include <QByteArray>
#include <QDateTime>
#include <QPageSize>
#include <QString>

#include <optional>
#include <vector>

// Print jobs as one PDF file: the portrait job's pages, then the landscape job's, each
// page in its own orientation, on the paper chosen, without margins of its own (the
// layout keeps its 4 % margins).
namespace ziru {

struct PdfSettings
{
    QPageSize paper = QPageSize(QPageSize::A4);
    int resolution = 600; // printer pixels per inch of the layout
    QString title;        // the job title
    // When set, the file's creation date and identifier are fixed, so that the same
    // project and settings give the same bytes.
    std::optional<QDateTime> fixedDate;
};

constexpr const char *kPdfCreator = "ZIRU Ladder Editor V2.3 Rev.B";

// The printable area of a page of `paper` in either orientation, in pixels.
PrintPageSizes PdfPageSizes(const QPageSize &paper, int resolution);

// The PDF file's bytes; empty when nothing could be painted.
QByteArray PrintJobsPdf(const std::vector<PrintJob> &jobs, const PdfSettings &settings);

} // namespace ziru
