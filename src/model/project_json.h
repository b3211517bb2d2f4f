// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The readable JSON form of a whole project (documented in docs/json-format.md): the
// settings by name, the used ladder lines by operand text, and every parameter table as
// an array of records named by their number and holding their fields by name. Projects
// can thus live in version control and tests can keep readable fixtures.
namespace ziru {

struct ProjectModel;

constexpr std::string_view kJsonFormatTag = "ziru-ladder-project";
constexpr int kJsonFormatVersion = 1;

struct JsonExportOptions
{
    // Write every record and every field; by default only what differs from a new project.
    bool full = false;
};

// The model as JSON text (UTF-8, indented, ending in a newline). Every value the model can
// hold is written, also those no editor would set, so that reading it back gives the same
// significant bytes.
std::string ExportProjectJson(const ProjectModel &model, const JsonExportOptions &options = {});

// What a successful import saw besides the project.
struct JsonImportReport
{
    // A value was given as {"raw": N}: the document holds values no editor would set, as
    // export writes those of a damaged file, and is to be taken as it stands.
    bool rawValues = false;
};

// Reads a JSON project: a new project with every value the text gives. On success `model`
// is replaced and the result is empty; on refusal `model` is untouched and the result is
// one line naming the field ("timers[3].timeUnit: 12 is out of range 0..8"), or for a text
// that is no JSON where it stops being JSON ("not valid JSON: unexpected '}' at line 3,
// column 5"), in English or Turkish.
std::string ImportProjectJson(std::string_view text, ProjectModel &model, bool english = true,
                              JsonImportReport *report = nullptr);

// The model image with everything that does not count cleared: padding, the bytes beyond
// each text's length (and a length above the capacity read as the capacity), and the version
// word and device code that saving sets. Two models hold the same project exactly when these
// images are equal.
std::vector<std::uint8_t> SignificantImage(const ProjectModel &model);

// Lines that hold any contact, link, coil or comment.
int CountUsedLines(const ProjectModel &model);

} // namespace ziru
