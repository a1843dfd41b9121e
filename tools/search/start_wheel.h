// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/search/cover_space.h"

namespace wheelwright::search {

// The tickets a search begins from: none, or those of a wheel file, derived to the shape's pool
// when the file's pool differs. The file's label must be the shape's.
std::vector<point_set> start_tickets(const cover_shape& shape, std::string_view label,
                                     const std::optional<std::string>& path);

}  // namespace wheelwright::search
