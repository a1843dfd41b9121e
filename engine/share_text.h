// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/draw.h"

namespace wheelwright {

// The whole wheel as a text to take away: the guarantee and the pool size, the ticket count,
// then every ticket on its own line, its numbers ascending and set apart as on the screen.
std::string share_text(std::string_view label, int pool, std::span<const std::uint8_t> map,
                       const draw_order& nos);

}  // namespace wheelwright
