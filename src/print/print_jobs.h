// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/print_document.h"
#include "print/print_documents.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Printing the ticked documents: one portrait job, then one landscape job, each holding
// its ticked documents in the window's order. Before the first document of a job the
// page metrics are set; before every later one a new page starts and the metrics are
// set again. A job with nothing ticked (or only documents whose editor does not exist
// yet) is not started. The page number starts at 1 with the portrait job and runs on
// into the landscape job.
namespace ziru {

// The ticked documents, by their index in the window's order, and the diagram's lines.
struct PrintSelection
{
    std::vector<bool> ticked;
    PrintLines lines;
    bool isTicked(int document) const
    {
        return document >= 0 && std::size_t(document) < ticked.size() &&
               ticked[std::size_t(document)];
    }
    void tick(int document, bool on = true)
    {
        if (document < 0) {
            return;
        }
        if (std::size_t(document) >= ticked.size()) {
            ticked.resize(std::size_t(document) + 1);
        }
        ticked[std::size_t(document)] = on;
    }
};

// The printable area of the device, in printer pixels, in either orientation.
struct PrintPageSizes
{
    PageSize portrait;
    PageSize landscape;
};

struct PrintJob
{
    Orientation orientation = Orientation::Portrait;
    std::vector<PrintedPage> pages;
};

// Zero, one or two jobs: the portrait job first. `documents` is the window's table
// unless a test gives its own.
std::vector<PrintJob>
LayOutPrintJobs(const ProjectModel &model, const PrintSelection &selection,
                const PrintPageSizes &sizes, const PrintHeaderTexts &header,
                std::span<const PrintDocumentEntry> documents = PrintDocumentTable());

// The job's title: the main window's caption with its fifth character (the mark after
// the brand) replaced by a blank.
std::string PrintJobTitle(std::string_view captionUtf8);

// "dd-mm-yyyy", as the page header shows the date.
std::string PrintDateText(int day, int month, int year);

} // namespace ziru
