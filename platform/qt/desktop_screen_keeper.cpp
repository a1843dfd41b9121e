// SPDX-License-Identifier: MIT
// Built for every system but Android.
#include "platform/qt/screen_keeper.h"

#if defined(WHEELWRIGHT_HAS_DBUS)
#include "platform/qt/dbus_screen_keeper.h"
#endif

namespace wheelwright::qtquick {

std::unique_ptr<screen_keeper> make_screen_keeper() {
#if defined(WHEELWRIGHT_HAS_DBUS)
    return std::make_unique<dbus_screen_keeper>(QDBusConnection::sessionBus());
#else
    return std::make_unique<no_screen_keeper>();
#endif
}

}  // namespace wheelwright::qtquick
