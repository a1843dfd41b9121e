// SPDX-License-Identifier: MIT
#include <cctype>

#include "platform/app_services.h"

namespace wheelwright {

std::string architecture_text(std::string_view platform_name) {
    std::string lower;
    for (const char c : platform_name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.starts_with("arm") || lower.starts_with("aarch64")) return "ARM";
    return std::string(platform_name);
}

}  // namespace wheelwright
