// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <functional>
#include <memory>

namespace wheelwright::qtquick {

// Connects to a bus on a thread of its own and hands the connection over on the thread that
// made the connector, through its event loop. Connecting waits for the bus's answer to Hello
// (libdbus allows 25 s), and a bus that is stopped never answers; the caller's thread goes on
// meanwhile. A connector destroyed first drops the connection when it comes.
class bus_connector final : public QObject {
  public:
    using connect_function = std::function<QDBusConnection()>;
    using delivery = std::function<void(QDBusConnection)>;

    bus_connector(connect_function connect, delivery connected);
    ~bus_connector() override;

    // Whether a connection of any connector is still on its way. The program cannot end the
    // ordinary way then: at exit QtDBus waits for its own thread, which a bus that never
    // answers holds for ever, and a connecting thread that outlives main() would reach into
    // QtDBus's globals as they are destroyed.
    static bool any_on_the_way();
    bus_connector(const bus_connector&) = delete;
    bus_connector& operator=(const bus_connector&) = delete;

  private:
    struct mailbox;
    std::shared_ptr<mailbox> mailbox_;
    delivery connected_;
};

}  // namespace wheelwright::qtquick
