// SPDX-License-Identifier: MIT
#include "engine/quoted_excerpt.h"

namespace wheelwright {
namespace {

// Makes outside text fit for a message: quoted_excerpt cuts it and adds the quotes, and
// append_escaped writes each byte as itself, behind a backslash or as two hex digits, so a newline
// becomes \x0a.
void append_escaped(std::string& out, unsigned char byte) {
    constexpr char hex[] = "0123456789abcdef";
    if (byte == '\'' || byte == '\\') {
        out += '\\';
        out += static_cast<char>(byte);
    } else if (byte >= 0x20 && byte < 0x7f) {
        out += static_cast<char>(byte);
    } else {
        out += "\\x";
        out += hex[byte >> 4];
        out += hex[byte & 0xf];
    }
}

}  // namespace

std::string quoted_excerpt(std::string_view text) {
    const bool cut = text.size() > quoted_excerpt_limit;
    std::string out = "'";
    // The limit counts input bytes, so escapes can make the result longer.
    for (const char c : text.substr(0, quoted_excerpt_limit))
        append_escaped(out, static_cast<unsigned char>(c));
    out += cut ? "...'" : "'";
    if (cut) out += " (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace wheelwright
