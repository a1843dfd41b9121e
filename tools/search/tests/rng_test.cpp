// SPDX-License-Identifier: MIT
#include "tools/search/rng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace wheelwright::search {
namespace {

// The expected values come from a separate implementation of splitmix64 seeding, xoshiro256**
// and the rejection rule: a recorded seed must give these on every compiler and library.
TEST(PortableRng, GivesTheReferenceSequence) {
    portable_rng rng(1);
    EXPECT_EQ(rng.next(), 0xb3f2af6d0fc710c5ULL);
    EXPECT_EQ(rng.next(), 0x853b559647364ceaULL);
    EXPECT_EQ(rng.next(), 0x92f89756082a4514ULL);

    portable_rng bounded(20261223);
    std::vector<std::uint64_t> drawn;
    drawn.reserve(8);
    for (int i = 0; i < 8; ++i)
        drawn.push_back(bounded.below(59));
    EXPECT_EQ(drawn, (std::vector<std::uint64_t>{57, 32, 29, 27, 37, 47, 11, 24}));
}

TEST(PortableRng, BoundedDrawsStayInRangeAndReachEveryValue) {
    portable_rng rng(3);
    for (const std::uint64_t bound : {1ULL, 2ULL, 7ULL, 59ULL}) {
        std::vector<int> seen(bound, 0);
        for (int i = 0; i < 2000; ++i) {
            const auto value = rng.below(bound);
            ASSERT_LT(value, bound);
            ++seen[value];
        }
        for (std::uint64_t v = 0; v < bound; ++v)
            EXPECT_GT(seen[v], 0) << "value " << v << " below " << bound;
    }
    for (int i = 0; i < 1000; ++i) {
        const double u = rng.unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

class PortableExp : public ::testing::TestWithParam<double> {};

TEST_P(PortableExp, AgreesWithTheLibraryToRoundingError) {
    const double x = GetParam();
    EXPECT_NEAR(portable_exp_negative(x) / std::exp(-x), 1.0, 1e-12) << "x = " << x;
}

INSTANTIATE_TEST_SUITE_P(Arguments, PortableExp,
                         ::testing::Values(0.0, 1e-9, 0.25, 0.5, 1.0, 2.0, 5.0, 20.0, 100.0),
                         [](const auto& row) {
                             // A test name holds letters, digits and underscores: 0.25 is 0p25
                             // and 1e-09 is 1em09.
                             auto name = "x_" + ::testing::PrintToString(row.param);
                             std::replace(name.begin(), name.end(), '.', 'p');
                             std::replace(name.begin(), name.end(), '-', 'm');
                             return name;
                         });

}  // namespace
}  // namespace wheelwright::search
