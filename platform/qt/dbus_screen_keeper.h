// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <optional>

#include "platform/qt/bus_connector.h"
#include "platform/qt/screen_keeper.h"

namespace wheelwright::qtquick {

// Inhibits the desktop's screensaver through org.freedesktop.ScreenSaver on a bus, where a
// screensaver serves that name. Nothing here waits for the bus: the connection is made on a
// thread of its own, and every call is asynchronous, so a bus that has stopped answering
// cannot hold up an activation. A hold() before the connection has come is served when it
// comes; the path is known, and the inhibition held, once the screensaver has answered.
class dbus_screen_keeper final : public screen_keeper {
  public:
    explicit dbus_screen_keeper(bus_connector::connect_function connect);
    ~dbus_screen_keeper() override { behind(); }

    void hold() override;
    void behind() override;
    keep_awake_path path() const override { return path_; }

    bool holding() const { return cookie_.has_value(); }
    int answers() const { return answers_; }  // replies to Inhibit, for tests

  private:
    void connected(QDBusConnection bus);
    void ask();
    void give_back(uint cookie);

    std::optional<QDBusConnection> bus_;
    QObject replies_;  // ends the wait for a reply when the keeper goes
    keep_awake_path path_ = keep_awake_path::none;
    bool wanted_ = false;  // in front, asked to hold
    bool asked_ = false;
    std::optional<uint> cookie_;
    int answers_ = 0;
    int generation_ = 0;  // counts behind(): a reply to an earlier hold() is given back
    bus_connector connector_;
};

}  // namespace wheelwright::qtquick
