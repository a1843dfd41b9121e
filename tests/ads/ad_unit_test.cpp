// SPDX-License-Identifier: MIT
#include "ads/ad_unit.h"

#include <gtest/gtest.h>

namespace wheelwright::tests {
namespace {

// Checks that the build's ad unit id passes the form check, which refuses a tilde in place of the
// slash and a last part of nine digits.
TEST(AdUnitId, TheBuildsValueHasTheNetworksForm) {
    EXPECT_TRUE(is_well_formed_ad_unit_id(ad_unit_id));
    EXPECT_FALSE(is_well_formed_ad_unit_id("ca-app-pub-0000000000000000~0000000000"));
    EXPECT_FALSE(is_well_formed_ad_unit_id("ca-app-pub-0000000000000000/000000000"));
}

}  // namespace
}  // namespace wheelwright::tests
