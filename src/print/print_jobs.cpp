// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_jobs.h"

#include <cstdio>

namespace ziru {

namespace {

// Lays out the ticked documents of one orientation; no job when none prints.
bool LayOutJob(PrintDocument &job, const ProjectModel &model, const PrintSelection &selection,
               std::span<const PrintDocumentEntry> documents)
{
    bool started = false;
    for (const PrintDocumentEntry &entry : documents) {
        // Skips an entry that belongs to the other orientation, is not ticked, or cannot be
        // printed.
        if (entry.orientation != job.orientation() || !selection.isTicked(entry.index) ||
            !entry.printable()) {
            continue;
        }
        // Only documents after the first get a new page, because the job already starts on one.
        if (started) {
            job.NewPage();
        }
        // Metrics are reset before every document, so a scale denominator set by the previous
        // document does not carry over.
        job.SetPageMetrics();
        PrintDocumentPages(job, model, entry, selection.lines);
        started = true;
    }
    return started;
}

// The length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead)
{
    // Continuation bytes and other bytes below 0xC0 count as length 1, so the scan always moves
    // forward.
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

} // namespace

std::vector<PrintJob> LayOutPrintJobs(const ProjectModel &model, const PrintSelection &selection,
                                      const PrintPageSizes &sizes, const PrintHeaderTexts &header,
                                      std::span<const PrintDocumentEntry> documents)
{
    std::vector<PrintJob> jobs;
    int pageNumber = 1;
    // Portrait is laid out first, so the landscape job's footers continue its numbering. A job
    // that printed nothing leaves the number unchanged.
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        PrintDocument job(orientation,
                          orientation == Orientation::Portrait ? sizes.portrait : sizes.landscape,
                          header, pageNumber);
        if (LayOutJob(job, model, selection, documents)) {
            pageNumber = job.pageNumber();
            jobs.push_back(PrintJob{orientation, job.takePages()});
        }
    }
    return jobs;
}

std::string PrintJobTitle(std::string_view captionUtf8)
{
    std::string title(captionUtf8);
    std::size_t at = 0;
    // Steps over the first four characters to reach the start of the fifth. A caption of four
    // characters or fewer comes back unchanged.
    for (int character = 1; character < 5 && at < title.size(); ++character) {
        at += SequenceLength(static_cast<unsigned char>(title[at]));
    }
    if (at < title.size()) {
        // The length is capped at the end of the string, so a sequence cut off at the end is
        // replaced without reading past it.
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(title[at])), title.size() - at);
        title.replace(at, length, " ");
    }
    return title;
}

std::string PrintDateText(int day, int month, int year)
{
    char text[32];
    // Each field is padded with zeros to its minimum width of two, two and four digits.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", day, month, year);
    return text;
}

} // namespace ziru
