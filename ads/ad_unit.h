// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <string_view>

namespace wheelwright {

// The ad-unit identifier is a build setting (WHEELWRIGHT_AD_UNIT_ID); the build refuses one of
// the wrong form before it gets here.
inline constexpr std::string_view ad_unit_id = WHEELWRIGHT_AD_UNIT_ID;

// The form the advertising network issues: an 11-character publisher prefix, 16 digits, a
// slash and 10 digits; 38 characters in all.
constexpr bool is_well_formed_ad_unit_id(std::string_view id) {
    const auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const auto prefix_char = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    };
    return id.size() == 38 && std::all_of(id.begin(), id.begin() + 11, prefix_char) &&
           digits(id.substr(11, 16)) && id[27] == '/' && digits(id.substr(28, 10));
}

static_assert(is_well_formed_ad_unit_id(ad_unit_id), "WHEELWRIGHT_AD_UNIT_ID is malformed");

}  // namespace wheelwright
