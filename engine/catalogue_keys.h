// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "engine/selection.h"

namespace wheelwright {

// The 130 keys that have a wheel: "2/5" and "3/5" with pools 7..59, "4/5" with 7..30.
inline bool is_catalogue_key(std::string_view label, int pool) {
    const int highest = label == "4/5" ? pool_maximum_4_5 : pool_maximum;
    const bool known_label = label == "2/5" || label == "3/5" || label == "4/5";
    return known_label && pool >= pool_minimum && pool <= highest;
}

}  // namespace wheelwright
