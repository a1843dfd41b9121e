// SPDX-License-Identifier: MIT
#pragma once

#include <array>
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

// e^-x for x >= 0 from additions, multiplications and divisions alone, which IEEE arithmetic
// rounds the same everywhere (a library's exp() may differ in the last bit between systems).
double portable_exp_negative(double x);

}  // namespace wheelwright::search
