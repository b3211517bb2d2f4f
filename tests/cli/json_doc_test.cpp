// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/field_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

// docs/json-format.md is the reference of the JSON form; a field or table added to the
// field catalogue without a line there would be undocumented.
TEST(JsonFormatDoc, NamesEveryTableAndField)
{
    // ZIRU_DOCS_DIR comes from the build, so the test reads the doc from the source tree wherever
    // it runs.
    std::ifstream in(std::string(ZIRU_DOCS_DIR) + "/json-format.md");
    ASSERT_TRUE(in) << "docs/json-format.md is missing";
    std::ostringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    for (const ziru::CatalogueGroup &group : ziru::FieldCatalogue()) {
        // A group without a name has no heading of its own, and its tables' headings carry no
        // prefix. A named group's table appears as "### `group.table`".
        const std::string prefix = group.name.empty() ? "" : std::string(group.name) + ".";
        if (!group.name.empty()) {
            EXPECT_NE(doc.find("### `" + std::string(group.name) + "`"), std::string::npos)
                << group.name;
        }
        for (const auto &field : group.fields) {
            // A group field may sit anywhere in the doc, as long as some table row starts with "|
            // `name` |".
            EXPECT_NE(doc.find("| `" + std::string(field.name) + "` |"), std::string::npos)
                << field.name;
        }
        for (const auto &table : group.tables) {
            const std::string heading = "### `" + prefix + std::string(table.name) + "`";
            const auto at = doc.find(heading);
            ASSERT_NE(at, std::string::npos) << heading;
            // A section runs to the next level-3 heading. For the last section, find returns npos
            // and substr takes the rest of the text.
            const auto end = doc.find("\n### ", at + heading.size());
            const std::string section = doc.substr(at, end - at);
            // Table fields are searched only inside their own section, so a field of the same name
            // documented elsewhere does not count.
            for (const auto &field : table.fields) {
                EXPECT_NE(section.find("| `" + std::string(field.name) + "` |"), std::string::npos)
                    << heading << " " << field.name;
            }
        }
    }
}
