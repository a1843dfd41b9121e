// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace wheelwright {

// A wheel for a smaller pool made from one for a larger pool: every position above `pool` is
// replaced, ticket by ticket, by the smallest position of 1..pool that the ticket does not hold
// yet; then tickets that became equal are kept once and all are sorted. Every draw of the
// smaller pool is a draw of the larger one, and no ticket loses a position of such a draw, so
// the guarantee carries over and the wheel is never larger than the one it came from.
std::vector<std::uint8_t> narrow_wheel(std::span<const std::uint8_t> pattern, int pool);

}  // namespace wheelwright
