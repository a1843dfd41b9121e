// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wheelwright {

// The longest part of a token that a message repeats; the rest is only counted.
inline constexpr std::size_t quoted_excerpt_limit = 40;

// Text from outside (a token of a data file, a word of a command line) as a message may show
// it: in single quotes, every byte outside printable ASCII (NUL, control bytes, bytes of UTF-8)
// and every quote or backslash written as an escape, and a long text cut to its first
// quoted_excerpt_limit bytes with its full length said: 'abc...' (1048576 bytes).
std::string quoted_excerpt(std::string_view text);

}  // namespace wheelwright
