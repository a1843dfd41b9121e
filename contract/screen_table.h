// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace wheelwright {

// The screens in the order of the sequence, with the labels they are shown by. The splash
// screen carries "intro", the target of the Back and Menu keys.
struct screen_row {
    int number;
    std::string_view label;
};

inline constexpr int splash_screen_number = 1;
inline constexpr int title_screen_number = 2;
inline constexpr int options_screen_number = 3;
inline constexpr int results_screen_number = 4;

inline constexpr std::string_view intro = "intro";
inline constexpr std::string_view opciones = "opciones";
inline constexpr std::string_view generar_label = "generar";

inline constexpr std::array<screen_row, 4> screen_table{{
    {splash_screen_number, intro},
    {title_screen_number, ""},
    {options_screen_number, opciones},
    {results_screen_number, generar_label},
}};

}  // namespace wheelwright
