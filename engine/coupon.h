// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "engine/draw.h"

namespace wheelwright {

inline constexpr int tickets_per_page = 5;

// The ticket lines l0..l4 of one page; a line past the last ticket is empty.
using coupon_lines = std::array<std::string, tickets_per_page>;

// Sort order of a ticket's numbers: 1 when x >= y, otherwise -1; never 0.
int ascendente(unsigned x, unsigned y);

// floor((L - 1) / 25 + 1) in real arithmetic, for a pattern of L positions: ceil(T / 5) pages
// for T >= 1 tickets.
int page_count(std::size_t pattern_length);

// "Coupon no. 3/10" for the page whose first ticket has index `ticket`.
std::string coupon_header(int ticket, std::size_t pattern_length);

// The numbers of a ticket in ascending order, joined by two blanks: "3  8  12  30  47".
std::string ticket_text(std::array<int, 5> numbers);

// The five lines of the page starting at ticket index `ticket`, built from the pattern and the
// draw order: position p of the pattern stands for nos[p - 1].
coupon_lines coupon_page(std::span<const std::uint8_t> map, const draw_order& nos, int ticket);

// Whether a ticket with index ticket + 5 exists: (ticket + 5) * 5 < L.
bool has_next_page(int ticket, std::size_t pattern_length);

// Whether the page shown is not the first.
inline bool has_previous_page(int ticket) {
    return ticket > 0;
}

}  // namespace wheelwright
