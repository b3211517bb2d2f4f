// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pdf_output.h"

#include "render/print_painter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace ziru {

namespace {

// Zero margins make the paint rectangle the whole sheet, so page coordinates start at the paper's
// corner.
QPageLayout LayoutOf(const QPageSize &paper, Orientation orientation)
{
    return QPageLayout(paper,
                       orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                            : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0));
}

// The writer stamps the file with the time of writing, as 14 digits after
// "/CreationDate (D:"; the same number of digits keeps every offset of the file.
void FixCreationDate(QByteArray &pdf, const QDateTime &date)
{
    static const QByteArray kKey = QByteArrayLiteral("/CreationDate (D:");
    const qsizetype at = pdf.indexOf(kKey);
    // The stamp is written in UTC. A file without the key, a date whose text is not 14 digits
    // long, or a file too short after the key is left as written.
    const QByteArray digits = date.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    if (at < 0 || digits.size() != 14 || at + kKey.size() + 14 > pdf.size()) {
        return;
    }
    pdf.replace(at + kKey.size(), 14, digits);
}

} // namespace

PrintPageSizes PdfPageSizes(const QPageSize &paper, int resolution)
{
    auto size = [&](Orientation orientation) {
        // Each orientation's size comes from the same zero-margin layout the PDF pages use, so the
        // sizes match what gets painted.
        const QRect rect = LayoutOf(paper, orientation).paintRectPixels(resolution);
        return PageSize{rect.width(), rect.height()};
    };
    return {size(Orientation::Portrait), size(Orientation::Landscape)};
}

QByteArray PrintJobsPdf(const std::vector<PrintJob> &jobs, const PdfSettings &settings)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(settings.resolution);
        writer.setTitle(settings.title);
        writer.setCreator(QString::fromLatin1(kPdfCreator));
        QPainter painter;
        bool first = true;
        for (const PrintJob &job : jobs) {
            for (const PrintedPage &page : job.pages) {
                // The layout is set before begin for the first page and before newPage for each
                // later one, so every page takes its own orientation.
                writer.setPageLayout(LayoutOf(settings.paper, page.orientation));
                if (first) {
                    if (!painter.begin(&writer)) {
                        return {};
                    }
                    first = false;
                } else {
                    writer.newPage();
                }
                PaintPrintedPage(painter, page);
            }
        }
        // Jobs without any page leave the painter unstarted and give an empty result.
        if (first) {
            return {};
        }
        painter.end();
    }
    buffer.close();
    if (settings.fixedDate) {
        FixCreationDate(bytes, *settings.fixedDate);
    }
    return bytes;
}

} // namespace ziru
