// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/selection.h"

namespace wheelwright {

// A wheel pattern: five 1-based pool positions per ticket, ticket after ticket. It is a view of
// the constant data compiled into the application; nothing ever changes it.
using wheel_pattern = std::span<const std::uint8_t>;

struct catalogue_entry {
    std::string_view label;
    int pool = 0;
    wheel_pattern pattern;

    std::size_t ticket_count() const { return pattern.size() / 5; }
};

// Every wheel that ships, ordered by label ("2/5", "3/5", "4/5") and then by pool size.
std::span<const catalogue_entry> wheel_catalogue();

// The wheel stored for exactly this label text and pool size, or nothing. There is no default
// and no nearest match.
std::optional<wheel_pattern> find_wheel(std::string_view label, int pool_size);

// Ticket counts per label, entry v - 7 for pool size v; each entry is its wheel's ticket count.
extern const std::array<int, 53> tickets_2_5;
extern const std::array<int, 53> tickets_3_5;
extern const std::array<int, 24> tickets_4_5;

inline count_tables catalogue_counts() {
    return {tickets_2_5, tickets_3_5, tickets_4_5};
}

}  // namespace wheelwright
