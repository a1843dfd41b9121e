// SPDX-License-Identifier: MIT
#include "platform/system_random_source.h"

namespace wheelwright {

namespace {

std::uint64_t seed_from_system() {
    std::random_device entropy;
    // The cast comes before the shift because shifting a 32-bit value by 32 is undefined.
    return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
}

}  // namespace

double unit_real_from_bits(std::uint64_t bits) {
    constexpr double two_to_minus_53 = 1.0 / 9007199254740992.0;
    // A double holds 53 bits exactly, so nothing is rounded; with only the top bit set, 2^52 /
    // 2^53 gives 0.5.
    return static_cast<double>(bits >> 11) * two_to_minus_53;
}

system_random_source::system_random_source() : engine_(seed_from_system()) {}

double system_random_source::next_real() {
    return unit_real_from_bits(engine_());
}

}  // namespace wheelwright
