// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "engine/selection.h"

namespace wheelwright {

// The two lines under the ticket count: how often all five drawn numbers lie in the pool, and
// how often some ticket holds the guaranteed count, each as "1 in N". Where the selection has no
// wheel, the first line says why (or both stay empty).
struct odds_lines {
    std::string in_pool;
    std::string match;

    bool operator==(const odds_lines&) const = default;
};

odds_lines odds_display(const selection& s);

// A whole number with its thousands set apart by commas: "5,006,386".
std::string grouped_digits(std::uint64_t n);

}  // namespace wheelwright
