// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <optional>

#include "platform/qt/screen_keeper.h"

namespace wheelwright::qtquick {

// Inhibits the desktop's screensaver through org.freedesktop.ScreenSaver on a bus, where a
// screensaver serves that name. The call is asynchronous, so an activation never waits for
// the screensaver; the inhibition counts as held once the cookie has come back.
class dbus_screen_keeper final : public screen_keeper {
  public:
    explicit dbus_screen_keeper(QDBusConnection bus) : bus_(std::move(bus)) {}
    ~dbus_screen_keeper() override { behind(); }

    void hold() override;
    void behind() override;
    keep_awake_path path() const override { return path_; }

    bool holding() const { return cookie_.has_value(); }

  private:
    void give_back(uint cookie);

    QDBusConnection bus_;
    QObject replies_;  // ends the wait for a reply when the keeper goes
    keep_awake_path path_ = keep_awake_path::none;
    bool asked_ = false;
    std::optional<uint> cookie_;
    int generation_ = 0;  // counts behind(): a reply to an earlier hold() is given back
};

}  // namespace wheelwright::qtquick
