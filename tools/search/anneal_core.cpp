// SPDX-License-Identifier: MIT
#include "tools/search/anneal_core.h"

namespace wheelwright::search {

namespace {
// Beyond this increase the chance is below e^-64 at any temperature we use; it counts as none.
constexpr std::size_t largest_increase = 256;
}  // namespace

metropolis::metropolis(double temperature) : chance_(largest_increase + 1, 0.0) {
    for (std::size_t d = 1; d <= largest_increase; ++d)
        chance_[d] = portable_exp_negative(static_cast<double>(d) / temperature);
}

bool metropolis::accepts(std::size_t increase, portable_rng& rng) const {
    if (increase > largest_increase) return false;
    return rng.unit() < chance_[increase];
}

}  // namespace wheelwright::search
