// SPDX-License-Identifier: MIT
#include "engine/wheel_narrowing.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

namespace wheelwright {
namespace {

using ticket = std::array<std::uint8_t, 5>;

ticket narrowed_ticket(std::span<const std::uint8_t> positions, int pool) {
    ticket t{};
    std::copy(positions.begin(), positions.end(), t.begin());
    for (auto& p : t) {
        if (p <= pool) continue;
        std::uint8_t free = 1;
        while (std::find(t.begin(), t.end(), free) != t.end())
            ++free;
        p = free;
    }
    std::sort(t.begin(), t.end());
    return t;
}

}  // namespace

std::vector<std::uint8_t> narrow_wheel(std::span<const std::uint8_t> pattern, int pool) {
    if (pool < 5) throw std::invalid_argument("a ticket needs five positions");
    std::set<ticket> tickets;
    for (std::size_t at = 0; at + 5 <= pattern.size(); at += 5) {
        tickets.insert(narrowed_ticket(pattern.subspan(at, 5), pool));
    }
    std::vector<std::uint8_t> narrowed;
    for (const auto& t : tickets)
        narrowed.insert(narrowed.end(), t.begin(), t.end());
    return narrowed;
}

}  // namespace wheelwright
