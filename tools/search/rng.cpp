// SPDX-License-Identifier: MIT
#include "tools/search/rng.h"

namespace wheelwright::search {
namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    x += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotate_left(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

portable_rng::portable_rng(std::uint64_t seed) {
    for (auto& word : state_)
        word = splitmix64(seed);
}

std::uint64_t portable_rng::next() {
    const std::uint64_t result = rotate_left(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotate_left(state_[3], 45);
    return result;
}

std::uint64_t portable_rng::below(std::uint64_t bound) {
    // Values under 2^64 mod bound would make the low residues likelier; they are drawn again.
    // That threshold is below the bound, so a value at or above the bound passes without it:
    // one division instead of two, and the same stream.
    for (;;) {
        const std::uint64_t r = next();
        if (r >= bound || r >= (0 - bound) % bound) return r % bound;
    }
}

double portable_rng::unit() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double portable_exp_negative(double x) {
    // Halve the argument until it is small, sum the series, then square back up.
    int halvings = 0;
    while (x > 0.5) {
        x *= 0.5;
        ++halvings;
    }
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 20; ++n) {
        term *= -x / n;
        sum += term;
    }
    for (int i = 0; i < halvings; ++i)
        sum *= sum;
    return sum;
}

}  // namespace wheelwright::search
