// SPDX-License-Identifier: MIT
// The groups named on the command line: what cannot be built is refused.
#include "tools/search/permutation_group.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace wheelwright::search {
namespace {

TEST(GroupNames, RefuseWhatTheyCannotBuild) {
    for (const auto* name : {"cyclic", "cyclic:7:7", "cyclic:6:2", "affine:6:1", "affine:7:4",
                             "psl:6", "dihedral:5", "cyclic:11:1:2", "cyclic:5:1:2:twist"}) {
        EXPECT_THROW(group_generators(12, name), std::invalid_argument) << name;
    }
}

}  // namespace
}  // namespace wheelwright::search
