// SPDX-License-Identifier: MIT
#include "platform/qt/bus_connector.h"

#include <mutex>
#include <thread>

namespace wheelwright::qtquick {

// Shared by the connector and its thread, which may outlive it: the thread posts only while
// the connector is there, and a post still queued when it goes is discarded with it.
struct bus_connector::mailbox {
    explicit mailbox(bus_connector* to) : addressee(to) {}
    std::mutex lock;
    bus_connector* addressee;
};

bus_connector::bus_connector(connect_function connect, delivery connected)
    : mailbox_(std::make_shared<mailbox>(this)), connected_(std::move(connected)) {
    std::thread([box = mailbox_, connect = std::move(connect)] {
        QDBusConnection bus = connect();
        const std::lock_guard hold(box->lock);
        if (bus_connector* to = box->addressee)
            QMetaObject::invokeMethod(
                to, [to, bus] { to->connected_(bus); }, Qt::QueuedConnection);
    }).detach();
}

bus_connector::~bus_connector() {
    const std::lock_guard hold(mailbox_->lock);
    mailbox_->addressee = nullptr;
}

}  // namespace wheelwright::qtquick
