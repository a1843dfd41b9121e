// SPDX-License-Identifier: MIT
#include "tools/search/start_wheel.h"

#include "tools/search/completion.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {

std::vector<point_set> start_tickets(const cover_shape& shape, std::string_view label,
                                     const std::optional<std::string>& path) {
    if (!path) return {};
    const auto wheel = load_wheel(*path);
    if (wheel.label != label) {
        throw wheel_io_error(*path + ": a " + wheel.label + " wheel cannot start a " +
                             std::string(label) + " search");
    }
    return derive_tickets(tickets_of(wheel), wheel.pool, shape.pool);
}

}  // namespace wheelwright::search
