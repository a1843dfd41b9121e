// SPDX-License-Identifier: MIT
#include "platform/boot_clock.h"

#if defined(__linux__)
#include <time.h>
#endif

namespace wheelwright {

std::chrono::milliseconds boot_clock_now() {
#if defined(__linux__) && defined(CLOCK_BOOTTIME)
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return std::chrono::seconds(now.tv_sec) +
               std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::nanoseconds(now.tv_nsec));
#endif
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace wheelwright
