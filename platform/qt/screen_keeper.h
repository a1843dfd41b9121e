// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace wheelwright::qtquick {

// How the device is being kept awake, if at all.
enum class keep_awake_path {
    none,                    // this system offers no way; the request does nothing
    android_keep_screen_on,  // FLAG_KEEP_SCREEN_ON on the activity's window
    screensaver_inhibit,     // org.freedesktop.ScreenSaver.Inhibit on the session bus
};

// Keeps the screen from blanking while the application is in front. A request while the
// device is already kept awake asks for nothing more.
class screen_keeper {
  public:
    virtual ~screen_keeper() = default;
    virtual void hold() = 0;

    // The application has left the front. On Android the window flag only ever acts while
    // the window is visible; a desktop inhibition is given back, so that a window left in the
    // background does not keep the screensaver away.
    virtual void behind() = 0;

    virtual keep_awake_path path() const = 0;
};

// Where no way is known: the path says so.
class no_screen_keeper final : public screen_keeper {
  public:
    void hold() override {}
    void behind() override {}
    keep_awake_path path() const override { return keep_awake_path::none; }
};

// The way this build and system offer.
std::unique_ptr<screen_keeper> make_screen_keeper();

}  // namespace wheelwright::qtquick
