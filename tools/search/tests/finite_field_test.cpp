// SPDX-License-Identifier: MIT
#include "tools/search/finite_field.h"

#include <gtest/gtest.h>

#include <set>

namespace wheelwright::search {
namespace {

// Checks the arithmetic of finite_field at eight prime-power orders, with the order q as the test
// parameter and the elements numbered 0 to q - 1.
class Fields : public ::testing::TestWithParam<int> {};

TEST_P(Fields, AreFieldsWithACyclicUnitGroup) {
    const finite_field f(GetParam());
    const int q = f.size();
    std::set<int> powers;
    for (int k = 0; k < q - 1; ++k)
        powers.insert(f.power_of_primitive(k));
    // The set drops repeats, so q - 1 values mean that no power came back early.
    EXPECT_EQ(powers.size(), static_cast<std::size_t>(q - 1));
    for (int a = 0; a < q; ++a) {
        EXPECT_EQ(f.add(a, f.negative(a)), 0);
        if (a != 0) {
            EXPECT_EQ(f.multiply(a, f.inverse(a)), 1);
        }
        // All triples are tried, 19683 of them at order 27.
        for (int b = 0; b < q; ++b)
            for (int c = 0; c < q; ++c)
                ASSERT_EQ(f.multiply(a, f.add(b, c)), f.add(f.multiply(a, b), f.multiply(a, c)));
    }
}

INSTANTIATE_TEST_SUITE_P(PrimePowers, Fields, ::testing::Values(2, 4, 5, 8, 9, 16, 25, 27),
                         [](const auto& row) { return "order_" + std::to_string(row.param); });

}  // namespace
}  // namespace wheelwright::search
