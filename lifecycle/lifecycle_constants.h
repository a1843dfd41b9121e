// SPDX-License-Identifier: MIT
#pragma once

namespace wheelwright::lifecycle {

// The exit bar's width when a countdown starts, in the layout's units; it shrinks to 0.
inline constexpr double exit_bar_full_width = 700;

// How long the application may stay in the background before it ends itself.
inline constexpr double idle_exit_seconds = 900;

// The clip botones_android arms its exits on this frame, 80 frame advances after its first.
inline constexpr int arming_frame = 81;

// Frame ticks per second of the application's clips.
inline constexpr int frames_per_second = 30;

// The only processor architecture text on which the clip also arms activation and
// deactivation.
inline constexpr const char* arming_architecture = "ARM";

}  // namespace wheelwright::lifecycle
