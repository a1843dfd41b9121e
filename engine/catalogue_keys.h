// SPDX-License-Identifier: MIT
#pragma once

#include <compare>
#include <string_view>
#include <vector>

#include "engine/selection.h"

namespace wheelwright {

// The 130 keys that have a wheel: "2/5" and "3/5" with pools 7..59, "4/5" with 7..30.
inline bool is_catalogue_key(std::string_view label, int pool) {
    const int highest = label == "4/5" ? pool_maximum_4_5 : pool_maximum;
    const bool known_label = label == "2/5" || label == "3/5" || label == "4/5";
    return known_label && pool >= pool_minimum && pool <= highest;
}

struct catalogue_key {
    std::string_view label;
    int pool = 0;

    auto operator<=>(const catalogue_key&) const = default;
};

// Every key of the catalogue, by label and then by pool size.
inline std::vector<catalogue_key> catalogue_keys() {
    std::vector<catalogue_key> keys;
    for (const std::string_view label : {"2/5", "3/5", "4/5"}) {
        for (int pool = pool_minimum; is_catalogue_key(label, pool); ++pool)
            keys.push_back({label, pool});
    }
    return keys;
}

}  // namespace wheelwright
