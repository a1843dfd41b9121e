// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <span>

#include "engine/random_source.h"

namespace wheelwright {

inline constexpr int lottery_numbers = 59;

// The numbers 1..59 in the order of one draw; position p of a wheel stands for entry p - 1.
using draw_order = std::array<int, lottery_numbers>;

// One pass of the app's shuffle: for i from n - 1 down to 2, swap a[i] with a[floor(i * r)].
// Each pass takes n - 2 random values. It is deliberately not the uniform shuffle: entries 0 and
// 1 only ever move as partners, and every pass is an odd permutation.
void desordenar(std::span<int> a, random_source& random);

// A fresh draw: 1..59 ascending, then three passes of desordenar (171 random values).
draw_order shuffled_draw_order(random_source& random);

}  // namespace wheelwright
