// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project_json.h"

#include "model/field_catalogue.h"
#include "model/json_ladder.h"
#include "model/json_support.h"
#include "model/project.h"
#include "model/text_codec.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace ziru {

using json::Json;
using json::ReadContext;

namespace {

// Int32 fields are stored little-endian and read back as signed values.
std::int32_t ReadInt32(const std::uint8_t *p)
{
    return std::int32_t(ReadU32Le(p));
}

// A text field is a length byte followed by capacity bytes. The length is clamped to the capacity,
// so a stored length that is too large never reads past the field.
std::string_view TextAt(const std::uint8_t *p, int capacity)
{
    const int length = std::min<int>(p[0], capacity);
    return std::string_view(reinterpret_cast<const char *>(p + 1), std::size_t(length));
}

// Whether a field holds the same significant value in two model images.
bool SameValue(const CatalogueField &field, const std::uint8_t *a, const std::uint8_t *b)
{
    // Texts are compared only by their used bytes, so leftovers after the length never make a
    // field differ.
    if (field.type == FieldType::Text) {
        return TextAt(a, field.size) == TextAt(b, field.size);
    }
    return std::memcmp(a, b, FieldBytes(field)) == 0;
}

Json WriteField(const CatalogueField &field, const std::uint8_t *p)
{
    switch (field.type) {
    case FieldType::Int32:
        return json::WriteInteger(ReadInt32(p), field.min, field.max, field.names);
    case FieldType::Byte:
        return json::WriteInteger(p[0], field.min, field.max, field.names);
    case FieldType::Text:
        return Cp1254ToUtf8(TextAt(p, field.size));
    case FieldType::Int32Array: {
        Json array = Json::array();
        for (int i = 0; i < field.size; ++i) {
            array.push_back(json::WriteInteger(ReadInt32(p + 4 * i), field.min, field.max));
        }
        return array;
    }
    }
    // Reached only for a type value outside the four enumerators, and gives null.
    return nullptr;
}

void ReadField(const ReadContext &context, const CatalogueField &field, const Json &value,
               const std::string &path, std::uint8_t *p)
{
    switch (field.type) {
    case FieldType::Int32:
        WriteU32Le(p, std::uint32_t(json::ReadInteger(context, value, path, field.min, field.max,
                                                      field.names)));
        return;
    case FieldType::Byte: {
        // An object value (a {"raw": n} form, see HoldsRawValue) is read anywhere in 0..255 and
        // ignores the field's limits. A plain value must lie in the field's own range.
        const std::int32_t v = value.is_object()
                                   ? json::ReadInteger(context, value, path, 0, 255)
                                   : json::ReadInteger(context, value, path, field.min, field.max);
        if (v < 0 || v > 255) {
            context.outOfRange(path, v, 0, 255);
        }
        p[0] = std::uint8_t(v);
        return;
    }
    case FieldType::Text: {
        const std::string bytes = json::ReadText(context, value, path, field.size);
        // Writes the length byte, copies the text, and zero-fills the rest of the capacity, so the
        // same text always gives the same bytes. It relies on ReadText having been given
        // field.size as the limit.
        p[0] = std::uint8_t(bytes.size());
        std::memcpy(p + 1, bytes.data(), bytes.size());
        std::memset(p + 1 + bytes.size(), 0, std::size_t(field.size) - bytes.size());
        return;
    }
    case FieldType::Int32Array:
        // The array must have exactly field.size elements, and each element is range-checked under
        // its own path, such as "x[2]".
        if (!value.is_array() || value.size() != std::size_t(field.size)) {
            const std::string n = std::to_string(field.size);
            context.expected(path, "an array of " + n + " integers", n + " tamsayılık dizi");
        }
        for (int i = 0; i < field.size; ++i) {
            const std::int32_t v =
                json::ReadInteger(context, value[std::size_t(i)],
                                  json::Element(path, std::size_t(i)), field.min, field.max);
            WriteU32Le(p + 4 * i, std::uint32_t(v));
        }
        return;
    }
}

const CatalogueField *FindField(std::span<const CatalogueField> fields, std::string_view name)
{
    for (const CatalogueField &f : fields) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

const CatalogueTable *FindTable(std::span<const CatalogueTable> tables, std::string_view name)
{
    for (const CatalogueTable &t : tables) {
        if (t.name == name) {
            return &t;
        }
    }
    return nullptr;
}

class Writer
{
public:
    // defaults_ is a freshly made project, and its image is the reference for leaving out
    // unchanged values.
    Writer(const ProjectModel &model, const JsonExportOptions &options)
        : model_(model), bytes_(ModelBytes(model).data()), defaults_(MakeProject()),
          options_(options)
    {
    }

    // The format tag, the version and every field of the first group always come first at the top
    // level, followed by the ladder and the first group's tables. Each other group becomes a
    // nested object and is dropped when nothing in it differs.
    Json document()
    {
        Json root = Json::object();
        root["format"] = kJsonFormatTag;
        root["formatVersion"] = kJsonFormatVersion;
        const auto groups = FieldCatalogue();
        fields(groups[0], root, true);
        root["ladder"] = json::WriteLadder(model_);
        tables(groups[0], root);
        for (const CatalogueGroup &group : groups.subspan(1)) {
            Json object = Json::object();
            fields(group, object, options_.full);
            tables(group, object);
            if (!object.empty()) {
                root[std::string(group.name)] = std::move(object);
            }
        }
        return root;
    }

private:
    const std::uint8_t *defaults() const { return ModelBytes(defaults_->model).data(); }

    void fields(const CatalogueGroup &group, Json &object, bool all) const
    {
        for (const CatalogueField &f : group.fields) {
            // With all false, a field appears only when its value differs from a new project's.
            if (all || !SameValue(f, bytes_ + f.offset, defaults() + f.offset)) {
                object[std::string(f.name)] = WriteField(f, bytes_ + f.offset);
            }
        }
    }

    void tables(const CatalogueGroup &group, Json &object) const
    {
        for (const CatalogueTable &table : group.tables) {
            Json array = Json::array();
            for (int position = 0; position < table.recordCount(); ++position) {
                Json record = this->record(table, position);
                if (!record.empty()) {
                    array.push_back(std::move(record));
                }
            }
            // An empty table is left out unless the export is full.
            if (!array.empty() || options_.full) {
                object[std::string(table.name)] = std::move(array);
            }
        }
    }

    Json record(const CatalogueTable &table, int position) const
    {
        Json record = Json::object();
        for (const CatalogueField &f : table.fields) {
            const std::size_t at = RecordOffset(table, f, position);
            // RecordOffset gives the same offset in both images, so each record field is compared
            // with the new project's field at the same position.
            if (options_.full || !SameValue(f, bytes_ + at, defaults() + at)) {
                record[std::string(f.name)] = WriteField(f, bytes_ + at);
            }
        }
        if (record.empty()) {
            return record;
        }
        Json keyed = Json::object();
        // The position is turned back into key numbers, which lead the record. With two keys whose
        // firsts are 1 and inner count is 4, position 6 gives outer 1 + 6/4 = 2 and inner 1 + 6%4
        // = 3.
        if (table.keyCount == 1) {
            keyed[std::string(table.keys[0].name)] = table.keys[0].first + position;
        } else {
            const int inner = table.keys[1].count;
            keyed[std::string(table.keys[0].name)] = table.keys[0].first + position / inner;
            keyed[std::string(table.keys[1].name)] = table.keys[1].first + position % inner;
        }
        // update adds the fields after the keys, so the keys come first in the output.
        keyed.update(record);
        return keyed;
    }

    const ProjectModel &model_;
    const std::uint8_t *bytes_;
    std::unique_ptr<Project> defaults_;
    JsonExportOptions options_;
};

class Reader
{
public:
    // The reader writes straight into the model's bytes. ImportProjectJson hands it a fresh
    // project, so a refused import leaves the caller's model as it was.
    Reader(const ReadContext &context, ProjectModel &model)
        : context_(context), model_(model), bytes_(ModelBytes(model).data())
    {
    }

    void document(const Json &root)
    {
        if (!root.is_object()) {
            context_.expected("", "a JSON object", "JSON nesnesi");
        }
        formatTag(root);
        const auto groups = FieldCatalogue();
        // Members are read in document order. Names that belong to neither the ladder nor the
        // first group's fields and tables are looked up as groups.
        for (const auto &[name, value] : root.items()) {
            if (name == "format" || name == "formatVersion") {
                continue;
            }
            if (name == "ladder") {
                json::ReadLadder(context_, value, model_);
            } else if (!member(groups[0], name, value, "")) {
                const CatalogueGroup *group = findGroup(groups.subspan(1), name);
                if (group == nullptr) {
                    context_.unknownField(name);
                }
                readGroup(*group, value, name);
            }
        }
    }

private:
    void formatTag(const Json &root) const
    {
        const auto tag = root.find("format");
        if (tag == root.end()) {
            context_.missing("format");
        }
        if (*tag != kJsonFormatTag) {
            context_.expected("format", "\"" + std::string(kJsonFormatTag) + "\"",
                              "\"" + std::string(kJsonFormatTag) + "\"");
        }
        // formatVersion may be left out, but when present it must equal kJsonFormatVersion.
        if (const auto version = root.find("formatVersion"); version != root.end()) {
            json::ReadKey(context_, *version, "formatVersion", kJsonFormatVersion,
                          kJsonFormatVersion);
        }
    }

    static const CatalogueGroup *findGroup(std::span<const CatalogueGroup> groups,
                                           std::string_view name)
    {
        for (const CatalogueGroup &g : groups) {
            if (g.name == name) {
                return &g;
            }
        }
        return nullptr;
    }

    void readGroup(const CatalogueGroup &group, const Json &value, const std::string &path)
    {
        if (!value.is_object()) {
            context_.expected(path, "an object", "nesne");
        }
        for (const auto &[name, member] : value.items()) {
            if (!this->member(group, name, member, path)) {
                context_.unknownField(json::Member(path, name));
            }
        }
    }

    // Reads a field or table of the group; false when the group has no such member.
    bool member(const CatalogueGroup &group, const std::string &name, const Json &value,
                const std::string &path)
    {
        const std::string at = json::Member(path, name);
        if (const CatalogueField *f = FindField(group.fields, name)) {
            ReadField(context_, *f, value, at, bytes_ + f->offset);
            return true;
        }
        if (const CatalogueTable *t = FindTable(group.tables, name)) {
            readTable(*t, value, at);
            return true;
        }
        return false;
    }

    void readTable(const CatalogueTable &table, const Json &value, const std::string &path)
    {
        if (!value.is_array()) {
            context_.expected(path, "an array", "dizi");
        }
        // Marks each record position read, so that a second record with the same keys is refused.
        std::vector<bool> seen(std::size_t(table.recordCount()), false);
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string at = json::Element(path, i);
            const Json &record = value[i];
            if (!record.is_object()) {
                context_.expected(at, "an object", "nesne");
            }
            const int position = recordPosition(table, record, at);
            if (seen[std::size_t(position)]) {
                context_.refuse(
                    at, std::string(context_.say("names a record given before",
                                                 "daha önce verilmiş bir kaydı adlandırıyor")));
            }
            seen[std::size_t(position)] = true;
            for (const auto &[name, member] : record.items()) {
                // Key members were already read by recordPosition, so they are skipped here.
                if (isKey(table, name)) {
                    continue;
                }
                const CatalogueField *f = FindField(table.fields, name);
                if (f == nullptr) {
                    context_.unknownField(json::Member(at, name));
                }
                ReadField(context_, *f, member, json::Member(at, name),
                          bytes_ + RecordOffset(table, *f, position));
            }
        }
    }

    static bool isKey(const CatalogueTable &table, std::string_view name)
    {
        for (int k = 0; k < table.keyCount; ++k) {
            if (table.keys[k].name == name) {
                return true;
            }
        }
        return false;
    }

    int recordPosition(const CatalogueTable &table, const Json &record,
                       const std::string &path) const
    {
        int position = 0;
        for (int k = 0; k < table.keyCount; ++k) {
            const CatalogueKey &key = table.keys[k];
            const std::string at = json::Member(path, key.name);
            const auto it = record.find(std::string(key.name));
            if (it == record.end()) {
                context_.missing(at);
            }
            const int n = json::ReadKey(context_, *it, at, key.first, key.first + key.count - 1);
            // The keys form a mixed-radix number. With firsts 1 and an inner count of 4, keys 2
            // and 3 give (2-1)*4 + (3-1) = 6, which is the inverse of Writer::record.
            position = position * key.count + (n - key.first);
        }
        return position;
    }

    const ReadContext &context_;
    ProjectModel &model_;
    std::uint8_t *bytes_;
};

// JSON text for people: a value that fits the line is written on it ({"number": 2,
// "ta": 30}, ["DIn1", null, ...]); objects and arrays that do not are opened one member
// per line.
constexpr std::size_t kLineWidth = 100;

// Compact output, with invalid UTF-8 replaced rather than thrown on.
std::string Scalar(const Json &value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Inline(const Json &value)
{
    if (value.is_object()) {
        std::string text = "{";
        for (const auto &[name, member] : value.items()) {
            // A size above 1 means a member already follows the opening brace, so a separator is
            // needed.
            text += (text.size() > 1 ? ", " : "") + Scalar(Json(name)) + ": " + Inline(member);
        }
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (const Json &element : value) {
            text += (text.size() > 1 ? ", " : "") + Inline(element);
        }
        return text + "]";
    }
    return Scalar(value);
}

void Pretty(const Json &value, std::size_t indent, std::size_t used, bool top, std::string &out)
{
    if (!value.is_structured() || value.empty()) {
        out += Inline(value);
        return;
    }
    // More members than a line can hold need not be tried.
    if (!top && value.size() * 3 < kLineWidth) {
        std::string line = Inline(value);
        // used counts the columns already taken on the line, so indent, key and value must
        // together fit in kLineWidth.
        if (used + line.size() <= kLineWidth) {
            out += line;
            return;
        }
    }
    const std::string pad(indent + 2, ' ');
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    std::size_t i = 0;
    for (const auto &[name, member] : value.items()) {
        out += pad;
        std::size_t at = pad.size();
        if (object) {
            const std::string key = Scalar(Json(name)) + ": ";
            out += key;
            at += key.size();
        }
        // The member starts at the column after its key, with one more column counted for the
        // following comma.
        Pretty(member, indent + 2, at + 1, false, out);
        // Every member except the last is followed by a comma.
        out += ++i < value.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + (object ? "}" : "]");
}

// Copies only the bytes that matter: all bytes of numeric fields, and for a text its length byte
// and used bytes. The rest of the target stays zero.
void CopySignificant(const CatalogueField &field, const std::uint8_t *from, std::uint8_t *to)
{
    if (field.type != FieldType::Text) {
        std::memcpy(to, from, FieldBytes(field));
        return;
    }
    const std::string_view text = TextAt(from, field.size);
    to[0] = std::uint8_t(text.size());
    std::memcpy(to + 1, text.data(), text.size());
}

bool HoldsRawValue(const Json &value)
{
    // A {"raw": ...} object at any depth marks the document as holding raw values.
    if (value.is_object() && value.size() == 1 && value.contains("raw")) {
        return true;
    }
    if (value.is_structured()) {
        for (const Json &member : value) {
            if (HoldsRawValue(member)) {
                return true;
            }
        }
    }
    return false;
}

// The character that ends a text's first `count` bytes, as the refusal quotes it: itself,
// "U+000A" for a control character, "0xFF" for a byte that starts no UTF-8 character.
std::string QuotedCharacterAt(std::string_view text, std::size_t count)
{
    // Steps back from the failing byte over at most three continuation bytes to reach the lead
    // byte.
    std::size_t start = count - 1;
    while (start > 0 && count - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    const auto lead = static_cast<unsigned char>(text[start]);
    // The sequence length follows from the lead byte: 0xxxxxxx gives 1, 110xxxxx 2, 1110xxxx 3,
    // and 11110xxx or above 4.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const auto hex = [](unsigned value, int digits) {
        std::string out;
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
            out += "0123456789ABCDEF"[(value >> shift) & 0xF];
        }
        return out;
    };
    // Control bytes are quoted as code points, so a tab (0x09) gives "U+0009".
    if (lead < 0x20 || lead == 0x7F) {
        return "U+" + hex(lead, 4);
    }
    // A stray continuation byte, a byte of 0xF8 or above, or a sequence cut off by the end of the
    // text is quoted as its byte, such as "0xFF".
    if ((lead >= 0x80 && lead < 0xC0) || lead >= 0xF8 || start + length > text.size()) {
        return "0x" + hex(lead, 2);
    }
    return "'" + std::string(text.substr(start, length)) + "'";
}

// "not valid JSON: unexpected '}' at line 3, column 5": where the parser stopped, counted
// in lines and characters from 1. `byte` counts the bytes read, the failing one included;
// past the end the text ended early.
std::string ParseErrorText(std::string_view text, std::size_t byte, bool english)
{
    // The parser's count can run one past the text when the input ends early, so the clamp leaves
    // read greater than size exactly in that case.
    const std::size_t read = std::min(byte, text.size() + 1);
    std::size_t line = 1;
    std::size_t column = 0;
    for (std::size_t i = 0; i + 1 < read; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 0;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    const std::string at =
        std::to_string(line) + (english ? ", column " : ", sütun ") + std::to_string(column + 1);
    // A read of 0 is also treated as an early end, which keeps QuotedCharacterAt from being called
    // with a count of 0.
    if (read == 0 || read > text.size()) {
        return english ? "not valid JSON: the text ends at line " + at +
                             " before the document is complete"
                       : "geçerli JSON değil: metin, belge tamamlanmadan satır " + at +
                             " konumunda bitiyor";
    }
    const std::string character = QuotedCharacterAt(text, read);
    return english ? "not valid JSON: unexpected " + character + " at line " + at
                   : "geçerli JSON değil: satır " + at + " konumunda beklenmeyen " + character;
}

} // namespace

std::string ExportProjectJson(const ProjectModel &model, const JsonExportOptions &options)
{
    Writer writer(model, options);
    std::string text;
    Pretty(writer.document(), 0, 0, true, text);
    return text + "\n";
}

std::string ImportProjectJson(std::string_view text, ProjectModel &model, bool english,
                              JsonImportReport *report)
{
    const ReadContext context{english};
    Json root;
    try {
        // A parse error returns its message, and the model is not touched.
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error &e) {
        return ParseErrorText(text, e.byte, english);
    }
    // Reads into a new project, so members the JSON leaves out keep new-project values. The
    // caller's model is replaced only after the whole document is read without a refusal.
    auto fresh = MakeProject();
    try {
        Reader(context, fresh->model).document(root);
    } catch (const json::ImportRefusal &refusal) {
        return refusal.message;
    }
    model = fresh->model;
    if (report != nullptr) {
        // The report is optional and is filled only on success.
        report->rawValues = HoldsRawValue(root);
    }
    return {};
}

// Builds an image holding only catalogued values, the ladder blocks and the used bytes of line
// comments. Unused text bytes and all other bytes stay zero, so two models give equal images when
// their visible content matches.
std::vector<std::uint8_t> SignificantImage(const ProjectModel &model)
{
    const std::uint8_t *from = ModelBytes(model).data();
    std::vector<std::uint8_t> image(kModelBytes, 0);
    std::uint8_t *to = image.data();
    for (const CatalogueGroup &group : FieldCatalogue()) {
        for (const CatalogueField &f : group.fields) {
            CopySignificant(f, from + f.offset, to + f.offset);
        }
        for (const CatalogueTable &table : group.tables) {
            for (int position = 0; position < table.recordCount(); ++position) {
                for (const CatalogueField &f : table.fields) {
                    const std::size_t at = RecordOffset(table, f, position);
                    CopySignificant(f, from + at, to + at);
                }
            }
        }
    }
    const auto copyBlock = [&](std::size_t offset, std::size_t size) {
        std::memcpy(to + offset, from + offset, size);
    };
    copyBlock(offsetof(ProjectModel, Contacts), sizeof model.Contacts);
    copyBlock(offsetof(ProjectModel, Links), sizeof model.Links);
    copyBlock(offsetof(ProjectModel, Coils), sizeof model.Coils);
    // Line comments are not in the catalogue. A text field built here with the line comment's
    // capacity lets each of them be copied like any other text.
    const CatalogueField comment{"comment", FieldType::Text, 0, 0, 0, LineCommentText::Capacity};
    for (int n = 0; n < kLadderLines; ++n) {
        const std::size_t at =
            offsetof(ProjectModel, LineComments) + sizeof(LineCommentText) * std::size_t(n);
        CopySignificant(comment, from + at, to + at);
    }
    return image;
}

int CountUsedLines(const ProjectModel &model)
{
    int count = 0;
    for (int n = 1; n <= kLadderLines; ++n) {
        // Lines are numbered from 1 to kLadderLines, as json::IsLineUsed takes them.
        count += json::IsLineUsed(model, n) ? 1 : 0;
    }
    return count;
}

} // namespace ziru
