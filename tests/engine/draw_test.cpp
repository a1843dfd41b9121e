// SPDX-License-Identifier: MIT
#include "engine/draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace wheelwright {
namespace {

// Always yields the same value and counts how often it was asked.
class constant_source final : public random_source {
  public:
    explicit constant_source(double value) : value_(value) {}
    double next_real() override {
        ++calls;
        return value_;
    }
    // Public so that a test can check how many random values the shuffle consumed, not only the
    // order it produced.
    int calls = 0;

  private:
    double value_;
};

std::vector<int> ascending(int from, int to) {
    std::vector<int> v(static_cast<std::size_t>(to - from + 1));
    std::iota(v.begin(), v.end(), from);
    return v;
}

std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

std::vector<int> as_vector(const draw_order& d) {
    return {d.begin(), d.end()};
}

TEST(Desordenar, OnePassWithZeroSwapsEachEntryWithTheFirst) {
    auto a = ascending(1, 59);
    constant_source zero(0.0);
    desordenar(a, zero);
    // The expected order fixes the direction of the pass, from the last entry down to the third.
    // The first swap sends 1 to the end, and each later one drops the value held in front one
    // place below where it came from, until 3 is left in front.
    EXPECT_EQ(a, concat({{3, 2}, ascending(4, 59), {1}}));
    // The first two entries start no swap of their own, so 59 entries take 57 values.
    EXPECT_EQ(zero.calls, 57);
}

TEST(Desordenar, OnePassWithAlmostOneSwapsEachEntryWithItsLowerNeighbour) {
    auto a = ascending(1, 59);
    constant_source high(0.999);
    desordenar(a, high);
    // Swapping with the lower neighbour from the end downwards carries 59 along to the second
    // place and moves 2 to 58 up by one.
    EXPECT_EQ(a, concat({{1, 59}, ascending(2, 58)}));
}

TEST(Desordenar, ShortListsNeedNoRandomness) {
    constant_source zero(0.0);
    std::vector<int> two{1, 2};
    desordenar(two, zero);
    EXPECT_EQ(two, (std::vector<int>{1, 2}));
    EXPECT_EQ(zero.calls, 0);
}

TEST(ShuffledDrawOrder, ThreePassesTakeExactly171Values) {
    constant_source zero(0.0);
    EXPECT_EQ(as_vector(shuffled_draw_order(zero)), concat({{5, 2}, ascending(6, 59), {1, 3, 4}}));
    EXPECT_EQ(zero.calls, 171);

    constant_source high(0.999);
    // Each pass carries whatever is last to the second place: first 59, then 58, then 57, which
    // leaves 57 58 59 behind the 1.
    EXPECT_EQ(as_vector(shuffled_draw_order(high)), concat({{1, 57, 58, 59}, ascending(2, 56)}));
    EXPECT_EQ(high.calls, 171);
}

// A source that broke its contract and returned 1 must still keep every swap inside the list.
TEST(ShuffledDrawOrder, AValueOfOneStillGivesAPermutation) {
    constant_source one(1.0);
    auto d = as_vector(shuffled_draw_order(one));
    std::sort(d.begin(), d.end());
    EXPECT_EQ(d, ascending(1, 59));
}

// Splits the permutation into cycles; a cycle of n entries equals n - 1 swaps, and the sum modulo
// 2 is the parity. An order that only exchanges 1 and 2 has one cycle of two, hence 1. The entries
// must be a permutation of 1 to 59, because each one is used as an index.
int parity(const draw_order& d) {
    std::array<bool, lottery_numbers> seen{};
    int transpositions = 0;
    for (std::size_t start = 0; start < d.size(); ++start) {
        std::size_t length = 0;
        for (std::size_t at = start; !seen[at]; at = static_cast<std::size_t>(d[at] - 1)) {
            seen[at] = true;
            ++length;
        }
        // A start already seen in an earlier cycle gives length 0 and must not subtract one from
        // the sum.
        if (length > 0) transpositions += static_cast<int>(length) - 1;
    }
    return transpositions % 2;
}

// A seeded source, so that the test walks the same 200 draws on every run.
class seeded_source final : public random_source {
  public:
    double next_real() override {
        // Keeps the top 53 bits and divides by 2 to the 53rd, so the result is exact in a double
        // and stays below 1.
        return static_cast<double>(engine_() >> 11) / 9007199254740992.0;
    }

  private:
    std::mt19937_64 engine_{42};
};

TEST(ShuffledDrawOrder, IsAlwaysAnOddPermutationOfOneTo59) {
    seeded_source random;
    for (int i = 0; i < 200; ++i) {
        const auto d = shuffled_draw_order(random);
        auto sorted = as_vector(d);
        std::sort(sorted.begin(), sorted.end());
        // Must stop the test before parity runs, since a number outside 1 to 59 would make parity
        // index past the array.
        ASSERT_EQ(sorted, ascending(1, 59));
        // Each of the 171 swaps exchanges two different entries and so flips the parity, and 171
        // is odd. An even number of passes, or a swap that may pick its own entry, would break
        // this.
        EXPECT_EQ(parity(d), 1);
    }
}

}  // namespace
}  // namespace wheelwright
