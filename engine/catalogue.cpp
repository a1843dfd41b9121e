// SPDX-License-Identifier: MIT
#include "engine/catalogue.h"

#include <algorithm>

namespace wheelwright {

// Defined by the source that the wheel compiler generates from engine/wheels/.
namespace catalogue_data {
extern const catalogue_entry entries[];
extern const std::size_t entry_count;
}  // namespace catalogue_data

std::span<const catalogue_entry> wheel_catalogue() {
    return {catalogue_data::entries, catalogue_data::entry_count};
}

std::optional<wheel_pattern> find_wheel(std::string_view label, int pool_size) {
    const auto all = wheel_catalogue();
    const auto found = std::find_if(all.begin(), all.end(), [&](const catalogue_entry& e) {
        return e.label == label && e.pool == pool_size;
    });
    if (found == all.end()) return std::nullopt;
    return found->pattern;
}

}  // namespace wheelwright
