// SPDX-License-Identifier: MIT
#include "engine/catalogue_check.h"

#include <string>

#include "engine/catalogue_keys.h"
#include "engine/guarantee_check.h"

namespace wheelwright {
namespace {

std::string draw_text(const draw_positions& draw) {
    std::string text;
    for (const auto p : draw)
        text += (text.empty() ? "" : " ") + std::to_string(p);
    return text;
}

}  // namespace

std::optional<wheel_file_error> catalogue_fault(const wheel_record& wheel,
                                                std::string_view file_name) {
    // Both faults below share this file name and header line; only the text is filled in later.
    wheel_file_error fault{std::string(file_name), wheel.header_line, ""};
    // The key is judged first because the steps after it rely on it: minimum_match_of is
    // dereferenced unchecked, which needs a known label.
    if (!is_catalogue_key(wheel.label, wheel.pool)) {
        fault.what =
            "the catalogue has no key " + wheel.label + " with pool " + std::to_string(wheel.pool);
        return fault;
    }
    const int t = *minimum_match_of(wheel.label);
    // A draw comes back only when the wheel fails, and it serves as the example in the message.
    if (const auto hole = first_uncovered_draw(t, wheel.pool, wheel.positions)) {
        fault.what = "the wheel breaks its guarantee: draw " + draw_text(*hole) +
                     " meets no ticket in " + std::to_string(t) + " positions";
        return fault;
    }
    return std::nullopt;
}

wheel_file_result read_catalogue_wheel(std::string_view text, std::string_view file_name) {
    auto result = parse_wheel_file(text, file_name);
    if (result.error) return result;
    // Past the error test the result holds a wheel. On a fault that wheel is dropped, so the
    // caller gets the fault alone.
    if (auto fault = catalogue_fault(*result.wheel, file_name)) return {std::nullopt, fault};
    return result;
}

}  // namespace wheelwright
