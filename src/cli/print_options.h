// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/print_jobs.h"

#include <optional>
#include <string>
#include <string_view>

// The options of `ziru print`, read into what the print window would hold: the ticked
// documents and the diagram's lines.
namespace ziru::cli {

// "ladder,timers" → the boxes ticked. An unknown name, a repeated one or an empty list
// gives an error text; a document that cannot be printed yet is refused by name.
std::string ReadDocumentList(std::string_view list, PrintSelection &selection);

// "A-B" with 1 <= A <= B <= 256; an error text otherwise.
std::string ReadLineRange(std::string_view text, PrintLines &lines);

// The names `--docs` takes, one line each with the orientation, for --help.
std::string DocumentNamesHelp();

struct PrintDate
{
    int day = 1;
    int month = 1;
    int year = 1970;
    std::optional<long long> epoch; // set when SOURCE_DATE_EPOCH fixed the date
};

// Today's date, or the date (UTC) of SOURCE_DATE_EPOCH when it is set; an error text when
// it is set but not a number of seconds.
std::string PrintDateToday(PrintDate &date);

} // namespace ziru::cli
