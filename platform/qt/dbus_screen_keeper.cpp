// SPDX-License-Identifier: MIT
#include "platform/qt/dbus_screen_keeper.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>

namespace wheelwright::qtquick {

namespace {
// Asks the screensaver over D-Bus to stay away, and later withdraws the request. hold() sends
// Inhibit, whose reply brings a cookie; behind() hands that cookie back through give_back() and
// begins a new generation. Each request remembers its generation, which tells the reply handler
// whether behind() has run since.
const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString object_path = QStringLiteral("/org/freedesktop/ScreenSaver");

QDBusMessage screensaver_call(const QString& method) {
    return QDBusMessage::createMethodCall(service, object_path, service, method);
}
}  // namespace

void dbus_screen_keeper::hold() {
    // There is room for one cookie, so a request pending or granted must not be repeated.
    if (asked_) return;
    const bool present = bus_.isConnected() && bus_.interface() &&
                         bus_.interface()->isServiceRegistered(service).value();
    path_ = present ? keep_awake_path::screensaver_inhibit : keep_awake_path::none;
    if (!present) return;
    asked_ = true;
    QDBusMessage inhibit = screensaver_call(QStringLiteral("Inhibit"));
    inhibit << QGuiApplication::applicationName() << QStringLiteral("Playing in front");
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(inhibit), &replies_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &replies_,
                     [this, watcher, asked_in = generation_] {
                         watcher->deleteLater();
                         const QDBusPendingReply<uint> reply = *watcher;
                         // A hold() in generation 0, then behind(), then a reply with cookie 7: 0
                         // is not 1, so 7 goes straight back. asked_ stays untouched, as it may
                         // belong to a newer hold().
                         if (asked_in != generation_) {
                             if (!reply.isError()) give_back(reply.value());
                         } else if (reply.isError()) {
                             // Lets the next hold() try again.
                             asked_ = false;
                             path_ = keep_awake_path::none;
                         } else {
                             cookie_ = reply.value();
                         }
                     });
}

void dbus_screen_keeper::behind() {
    ++generation_;
    asked_ = false;
    if (cookie_) give_back(*cookie_);
    cookie_.reset();
}

void dbus_screen_keeper::give_back(uint cookie) {
    QDBusMessage uninhibit = screensaver_call(QStringLiteral("UnInhibit"));
    uninhibit << cookie;
    bus_.call(uninhibit, QDBus::NoBlock);
}

}  // namespace wheelwright::qtquick
