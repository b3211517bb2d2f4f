// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "insight/project_place.h"
#include "model/field_catalogue.h"

#include <string>

// How the program compare shows one field of the model: named by its record and by the
// caption of the column or setting that edits it ("Tmr3 tA", "screen 5 page 2 Line 1",
// "SmA state 7 C1 Next"), its value as that cell shows it ("012.5", "F:OFF delay"), and the
// place of the cell. Fields that no window shows (the SET menu, the unused records) are
// named by their record and their name in the JSON form, with their stored value.
namespace ziru {

struct ProjectModel;

// One field of the catalogue: a group's field (`table` null) or a field of a table's record
// at `position` (records counted from 0, the second key fastest); `element` picks an
// element of an Int32Array field.
struct FieldRef
{
    const CatalogueGroup *group = nullptr;
    const CatalogueTable *table = nullptr;
    const CatalogueField *field = nullptr;
    int position = 0;
    int element = 0;

    // Where the field's bytes (the element's, for an array) lie in the model image.
    std::size_t offset() const;
    std::size_t size() const;
};

struct ShownField
{
    std::string where; // UTF-8
    std::string value; // UTF-8; texts in double quotes
    ProjectPlace place;
};

ShownField ShowField(const ProjectModel &model, const FieldRef &ref, bool english);

// The field's stored value as a plain number or a quoted text.
std::string StoredValueText(const ProjectModel &model, const FieldRef &ref);

} // namespace ziru
