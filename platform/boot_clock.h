// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

namespace wheelwright {

// Milliseconds on a monotonic clock that goes on while the device is suspended
// (CLOCK_BOOTTIME on Linux and Android), so that time spent asleep in the background counts.
// Where the system has no such clock it is the steady clock, which may stop in suspend.
std::chrono::milliseconds boot_clock_now();

}  // namespace wheelwright
