// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The field catalogue: every parameter field of the project model with its name, where
// its bytes lie in the model image, its type and its range. The JSON form (exporter,
// importer, significant-byte image) and the parameter tables all walk it, so a field is
// named, ranged and located in one place only. The ladder arrays (blocks 6 to 9) have
// their own form and are not described here.
namespace ziru {

enum class FieldType {
    Int32,      // Int32Le
    Byte,       // one unsigned byte
    Text,       // ShortString<capacity>
    Int32Array, // `count` consecutive Int32Le
};

struct CatalogueField
{
    std::string_view name;
    FieldType type = FieldType::Int32;
    std::size_t offset = 0; // within the record (within the model for group fields)
    std::int32_t min = 0;   // inclusive range of an integer (of each array element)
    std::int32_t max = 0;
    int size = 0; // Text: capacity; Int32Array: element count
    // Distance between records of this field when it lives in a parallel array rather
    // than a record (the state machine annex); 0 takes the table's record stride.
    std::size_t stride = 0;
    // Names of the values min..max; empty when the value is written as a number.
    std::span<const std::string_view> names = {};
};

// A key that numbers a table's records: its JSON name, its first value and how many
// records it counts, and the distance in bytes between consecutive records.
struct CatalogueKey
{
    std::string_view name;
    int first = 1;
    int count = 0;
    std::size_t stride = 0;
};

// A table: an array of objects, each naming its record by one or two keys ("number";
// "screen" and "page") and holding the fields that differ from a new project.
struct CatalogueTable
{
    std::string_view name;
    std::size_t offset = 0; // first record within the model
    CatalogueKey keys[2];
    int keyCount = 1;
    std::span<const CatalogueField> fields;

    int recordCount() const
    {
        return keyCount == 1 ? keys[0].count : keys[0].count * keys[1].count;
    }
};

// An object of the JSON form: the root (empty name) or a named member of the root.
// Field offsets of a group are offsets within the model.
struct CatalogueGroup
{
    std::string_view name;
    std::span<const CatalogueField> fields;
    std::span<const CatalogueTable> tables;
};

// Root first; the ladder is written between the root's fields and its tables.
std::span<const CatalogueGroup> FieldCatalogue();

// The table of that name in any group ("timers", "screens", ...), or nullptr.
const CatalogueTable *FindCatalogueTable(std::string_view name);
// The field of that name in a table or group, or nullptr.
const CatalogueField *FindCatalogueField(std::span<const CatalogueField> fields,
                                         std::string_view name);

// Byte count of a field's storage.
std::size_t FieldBytes(const CatalogueField &field);

// Offset within the model of a table's record: `position` counts records 0-based,
// the second key varying fastest.
std::size_t RecordOffset(const CatalogueTable &table, const CatalogueField &field, int position);

} // namespace ziru
