// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The field catalogue: every parameter field of the project model with its name, where
// its bytes lie in the model image, its type and its range. The JSON form (exporter,
// importer, significant-byte image) walks it, and the parameter tables' rules and the
// device image take their ranges from it (field_range below), so a field is named,
// ranged and located in one place only. The ladder arrays (blocks 6 to 9) have their own
// form and are not described here.
namespace ziru {

// An inclusive range of an integer field.
struct FieldRange
{
    std::int32_t min = 0;
    std::int32_t max = 0;

    constexpr bool contains(std::int64_t value) const { return value >= min && value <= max; }
    // The number of values of a range that starts at 0.
    constexpr int count() const { return max - min + 1; }
};

// The ranges that rules outside the catalogue hold a value to as well: the table rules
// refuse an entry outside them, the device image a model value outside them. The
// catalogue declares its fields with these, so each range is written here only.
namespace field_range {
inline constexpr FieldRange kTimeUnit{0, 8};             // timers and states
inline constexpr FieldRange kCounterValue{0, 65535};     // counter presets and limits
inline constexpr FieldRange kFastCounterPreset{1, 250};  // pulses
inline constexpr FieldRange kInputFilter{0, 250};        // hundredths of a second
inline constexpr FieldRange kCounterOffset{-9999, 9999}; // counter comparator offset
inline constexpr FieldRange kAnalogValue{-999, 1000};    // analog readings and presets
inline constexpr FieldRange kAnalogFilter{0, 250};       // tenths of a second
inline constexpr FieldRange kHysteresis{1, 250};         // analog comparator hysteresis
inline constexpr FieldRange kLcdFormat{0, 2};            // integer, one or two decimals
inline constexpr FieldRange kMinuteOfDay{0, 1439};       // weekly alarm times
inline constexpr FieldRange kAlarmDay{0, 31};            // yearly alarm dates, 0: any
inline constexpr FieldRange kAlarmMonth{0, 12};
inline constexpr FieldRange kAlarmYear{0, 91}; // year - 2008
inline constexpr FieldRange kTimeZone{0, 4};
inline constexpr FieldRange kScreenValueType{0, 20}; // run-time screen page values
inline constexpr FieldRange kMenuItemType{0, 11};
inline constexpr FieldRange kScreenDuration{1, 240}; // seconds a page shows
inline constexpr FieldRange kFlashTime{2, 20};       // tenths of a second
inline constexpr FieldRange kScreenLoops{1, 250};
} // namespace field_range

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
