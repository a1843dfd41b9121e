// SPDX-License-Identifier: MIT
#include "engine/share_text.h"

#include "engine/coupon.h"

namespace wheelwright {

// Writes a wheel as plain text from the flat map, five entries per ticket. Each ticket's line
// comes from ticket_line by its 0-based index, and every line, the last included, ends in a
// newline.
std::string share_text(std::string_view label, int pool, std::span<const std::uint8_t> map,
                       const draw_order& nos) {
    const std::size_t tickets = map.size() / 5;
    std::string text = "Wheelwright " + std::string(label) + " wheel, " + std::to_string(pool) +
                       " numbers\n" + std::to_string(tickets) +
                       (tickets == 1 ? " ticket\n" : " tickets\n");
    for (std::size_t j = 0; j < tickets; ++j)
        text += ticket_line(map, nos, static_cast<int>(j)) + '\n';
    return text;
}

}  // namespace wheelwright
