// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/print_options.h"

#include <charconv>
#include <cstdlib>
#include <ctime>

namespace ziru::cli {

namespace {

// Strips only blanks at both ends, not tabs, so " timers " becomes "timers" and each name between
// commas may be padded with blanks.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The whole text must be one integer: from_chars takes a leading minus but no plus or blank, so
// "12x", " 12" and "" all fail, and a value too large for long long fails with
// result_out_of_range.
bool ReadNumber(std::string_view text, long long &value)
{
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

} // namespace

std::string ReadDocumentList(std::string_view list, PrintSelection &selection)
{
    // Clears earlier ticks so that only the documents named in this list end up ticked.
    selection.ticked = {};
    bool any = false;
    while (true) {
        // With no comma left, substr(0, npos) takes the rest of the list as the last name.
        const std::size_t comma = list.find(',');
        const std::string_view name = Trimmed(list.substr(0, comma));
        const PrintDocumentEntry *entry = FindPrintDocument(name);
        if (entry == nullptr) {
            return "unknown document '" + std::string(name) + "'; see ziru print --help";
        }
        // The repeat is checked before printability, so "ladder,ladder" reports the repetition.
        if (selection.isTicked(entry->index)) {
            return "document '" + std::string(name) + "' is named twice";
        }
        if (!entry->printable()) {
            return "document '" + std::string(name) +
                   "' cannot be printed yet: its editor is not part of this version";
        }
        selection.tick(entry->index);
        any = true;
        if (comma == std::string_view::npos) {
            break;
        }
        // Skips past the comma so that the next pass reads the following name.
        list.remove_prefix(comma + 1);
    }
    return any ? std::string() : "no document named";
}

std::string ReadLineRange(std::string_view text, PrintLines &lines)
{
    // Splits at the first dash: "1-48" gives 1 and 48, while "-5" leaves an empty first part and
    // fails ReadNumber.
    const std::size_t dash = text.find('-');
    long long first = 0, last = 0;
    if (dash == std::string_view::npos || !ReadNumber(text.substr(0, dash), first) ||
        !ReadNumber(text.substr(dash + 1), last)) {
        return "--lines wants A-B, for example 1-48";
    }
    // Both ends count and must be in order: "0-10" fails on A, "10-5" on the order and "1-300" on
    // the upper bound.
    if (first < 1 || last > 256 || first > last) {
        return "--lines wants 1 <= A <= B <= 256";
    }
    lines = {int(first), int(last)};
    return {};
}

std::string DocumentNamesHelp()
{
    std::string help = "Documents for --docs, in the print window's order:\n";
    for (const PrintDocumentEntry &entry : PrintDocumentTable()) {
        std::string line = "  " + std::string(entry.name);
        // Pads the name column to 32 characters, and a longer name still gets one blank before the
        // orientation.
        line.resize(std::max<std::size_t>(line.size() + 1, 32), ' ');
        line += entry.orientation == Orientation::Portrait ? "portrait " : "landscape";
        line += "  " + PrintDocumentCaption(entry, true);
        if (!entry.printable()) {
            line += " (not yet available)";
        }
        help += line + "\n";
    }
    return help;
}

std::string PrintDateToday(PrintDate &date)
{
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    // A set SOURCE_DATE_EPOCH is read as UTC and recorded in epoch so the PDF's own date is fixed
    // too; without it the local clock and time zone give the date.
    if (const char *fixed = std::getenv("SOURCE_DATE_EPOCH"); fixed != nullptr) {
        long long seconds = 0;
        if (!ReadNumber(fixed, seconds) || seconds < 0) {
            return "SOURCE_DATE_EPOCH must be a number of seconds since 1970-01-01";
        }
        now = std::time_t(seconds);
        date.epoch = seconds;
        if (gmtime_r(&now, &parts) == nullptr) {
            return "SOURCE_DATE_EPOCH is out of range";
        }
    } else if (localtime_r(&now, &parts) == nullptr) {
        return "cannot read the clock";
    }
    date.day = parts.tm_mday;
    // tm_mon counts from 0 and tm_year from 1900, so tm_mon 0 becomes month 1.
    date.month = parts.tm_mon + 1;
    date.year = parts.tm_year + 1900;
    return {};
}

} // namespace ziru::cli
