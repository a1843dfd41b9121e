// SPDX-License-Identifier: MIT
#include "engine/coupon.h"

#include <algorithm>
#include <cmath>

namespace wheelwright {

int ascendente(unsigned x, unsigned y) {
    return x >= y ? 1 : -1;
}

int page_count(std::size_t pattern_length) {
    // Converted before subtracting, since 0 - 1 would wrap around in std::size_t. An empty pattern
    // gives floor(0.96) = 0 pages, 50 positions give 2 and 55 give 3.
    const double length = static_cast<double>(pattern_length);
    return static_cast<int>(std::floor((length - 1.0) / 25.0 + 1.0));
}

std::string coupon_header(int ticket, std::size_t pattern_length) {
    const int page = ticket / tickets_per_page + 1;
    return "Coupon no. " + std::to_string(page) + "/" + std::to_string(page_count(pattern_length));
}

std::string ticket_text(std::array<int, 5> numbers) {
    // Equal numbers yield 1 and so compare as not less, which keeps the strict ordering std::sort
    // requires.
    std::sort(numbers.begin(), numbers.end(), [](int x, int y) {
        return ascendente(static_cast<unsigned>(x), static_cast<unsigned>(y)) < 0;
    });
    std::string text;
    for (const int n : numbers) {
        if (!text.empty()) text += "  ";
        text += std::to_string(n);
    }
    return text;
}

coupon_lines coupon_page(std::span<const std::uint8_t> map, const draw_order& nos, int ticket) {
    coupon_lines lines;
    for (int j = ticket; j < ticket + tickets_per_page; ++j) {
        const auto first = static_cast<std::size_t>(j) * 5;
        // Skipped tickets leave their line as the empty string it was created with.
        if (j < 0 || first + 4 >= map.size()) continue;
        std::array<int, 5> temp{};
        for (std::size_t i = 0; i < 5; ++i)
            temp[i] = nos[map[first + i] - 1u];
        lines[static_cast<std::size_t>(j % tickets_per_page)] = ticket_text(temp);
    }
    return lines;
}

bool has_next_page(int ticket, std::size_t pattern_length) {
    // With 25 positions, ticket 0 gives 25 < 25: no next page.
    return static_cast<std::size_t>(ticket + tickets_per_page) * 5 < pattern_length;
}

}  // namespace wheelwright
