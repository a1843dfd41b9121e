// SPDX-License-Identifier: MIT
#include "tools/search/catalogue_record.h"

#include <gtest/gtest.h>

namespace wheelwright::search {
namespace {

// Checks the text handling around the catalogue: the table of sizes that differ from the published
// ones, the command read back out of a wheel file, and the replacement of a marked section in a
// document.
TEST(CatalogueRecord, SizeListHoldsKeysAboveAndBelowThePublishedCountOnly) {
    const std::vector<catalogue_entry> entries{
        {"4/5", 16, 112, "", ""},  // below 132
        {"4/5", 17, 176, "", ""},  // at the count: not listed
        {"3/5", 59, 900, "", ""},  // above 875
        {"2/5", 70, 10, "", ""},   // not a key
    };
    // The ratio is shipped over published, to two places: 112 / 132 = 0.848 gives 0.85 and 900 /
    // 875 = 1.029 gives 1.03.
    EXPECT_EQ(size_list(entries),
              "| label | pool | published | shipped | ratio |\n|---|---|---|---|---|\n"
              "| 4/5 | 16 | 132 | 112 | 0.85 |\n"
              "| 3/5 | 59 | 875 | 900 | 1.03 |\n");
}

TEST(CatalogueRecord, CommandIsTheCommentAfterItsMarker) {
    EXPECT_EQ(
        recorded_command("# made\n# command: wheelwright-search anneal --pool 9\nwheel 4/5 9\n"),
        "wheelwright-search anneal --pool 9");
    // A file with no command marker yields the empty string, not an error.
    EXPECT_EQ(recorded_command("# Given wheel, kept exactly as stored.\nwheel 2/5 7\n"), "");
}

TEST(CatalogueRecord, ReplaceBetweenKeepsTheMarkersAndWhatSurroundsThem) {
    EXPECT_EQ(
        replace_between("a\n<!-- b -->\nold\n<!-- e -->\nz\n", "<!-- b -->", "<!-- e -->", "new\n"),
        "a\n<!-- b -->\nnew\n<!-- e -->\nz\n");
    EXPECT_THROW(replace_between("no markers", "<!-- b -->", "<!-- e -->", ""), std::runtime_error);
}

}  // namespace
}  // namespace wheelwright::search
