// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace wheelwright::search {

// xoshiro256** seeded through splitmix64, with bounded integers and reals drawn by our own rules
// rather than the standard library's distributions, whose outputs differ between library
// implementations: a recorded seed must rebuild the same wheel with any compiler.
class portable_rng {
  public:
    explicit portable_rng(std::uint64_t seed);

    std::uint64_t next();

    // Uniform in [0, bound); bound must be positive. Rejection keeps it exactly uniform.
    std::uint64_t below(std::uint64_t bound);

    // Uniform in [0, bound) as an index type.
    std::size_t index_below(std::size_t bound) { return static_cast<std::size_t>(below(bound)); }

    // Uniform on the 53-bit grid of [0, 1).
    double unit();

  private:
    std::array<std::uint64_t, 4> state_{};
};

// The index in [0, count) of least cost(i), ties broken uniformly at random: the k-th tie
// replaces the choice with chance 1/k, one draw per tie, none without ties.
template <typename Cost>
std::size_t least_at_random(std::size_t count, Cost&& cost, portable_rng& rng) {
    std::size_t best = 0;
    decltype(cost(std::size_t{0})) least{};
    std::uint64_t ties = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto c = cost(i);
        if (i == 0 || c < least) {
            best = i;
            least = c;
            ties = 1;
        } else if (c == least && rng.below(++ties) == 0) {
            best = i;
        }
    }
    return best;
}

// e^-x for x >= 0 from additions, multiplications and divisions alone, which IEEE arithmetic
// rounds the same everywhere (a library's exp() may differ in the last bit between systems).
double portable_exp_negative(double x);

}  // namespace wheelwright::search
