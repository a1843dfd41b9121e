// SPDX-License-Identifier: MIT
#include "platform/qt/bus_connector.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace wheelwright::qtquick {

namespace {
// Process-wide, as the QtDBus globals the connecting threads use are.
std::atomic<int>& connections_on_the_way() {
    static std::atomic<int> count{0};
    return count;
}
}  // namespace

// Shared by the connector and its thread, which may outlive it: the thread posts only while
// the connector is there, and a post still queued when it goes is discarded with it.
struct bus_connector::mailbox {
    explicit mailbox(bus_connector* to) : addressee(to) {}
    std::mutex lock;
    bus_connector* addressee;
};

bus_connector::bus_connector(connect_function connect, delivery connected)
    : mailbox_(std::make_shared<mailbox>(this)), connected_(std::move(connected)) {
    ++connections_on_the_way();
    std::thread([box = mailbox_, connect = std::move(connect)]() mutable {
        {
            const connect_function connecting = std::move(connect);
            QDBusConnection bus = connecting();
            const std::lock_guard hold(box->lock);
            if (bus_connector* to = box->addressee)
                QMetaObject::invokeMethod(
                    to, [to, bus] { to->connected_(bus); }, Qt::QueuedConnection);
        }
        // Only once nothing of QtDBus is left on this thread.
        --connections_on_the_way();
    }).detach();
}

bool bus_connector::any_on_the_way() {
    return connections_on_the_way() > 0;
}

bus_connector::~bus_connector() {
    const std::lock_guard hold(mailbox_->lock);
    mailbox_->addressee = nullptr;
}

}  // namespace wheelwright::qtquick
