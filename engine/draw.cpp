// SPDX-License-Identifier: MIT
#include "engine/draw.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace wheelwright {

void desordenar(std::span<int> a, random_source& random) {
    if (a.size() < 3) return;
    for (std::size_t i = a.size() - 1; i > 1; --i) {
        const double r = random.next_real();
        const auto scaled = std::floor(static_cast<double>(i) * r);
        // A source that broke its contract and gave 1.0 must not reach past the lower entries.
        const auto k = std::min(static_cast<std::size_t>(std::max(scaled, 0.0)), i - 1);
        std::swap(a[i], a[k]);
    }
}

draw_order shuffled_draw_order(random_source& random) {
    draw_order nos{};
    std::iota(nos.begin(), nos.end(), 1);
    for (int pass = 0; pass < 3; ++pass)
        desordenar(nos, random);
    return nos;
}

}  // namespace wheelwright
