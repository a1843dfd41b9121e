// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

namespace wheelwright {

enum class easing_curve { ease_in_expo, linear };

// How far along the way from start to target an animation stands at a fraction of its duration.
// easeInExpo is the classic exponential ease-in, 2^(10 (f - 1)) with exactly 0 at the start and
// exactly 1 at the end, so a width W shrinking to 0 is W (1 - 2^(10 (t/d - 1))).
inline double eased_progress(easing_curve curve, double fraction) {
    if (fraction <= 0.0) return 0.0;
    if (fraction >= 1.0) return 1.0;
    if (curve == easing_curve::linear) return fraction;
    return std::exp2(10.0 * (fraction - 1.0));
}

}  // namespace wheelwright
