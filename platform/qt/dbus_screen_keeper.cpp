// SPDX-License-Identifier: MIT
#include "platform/qt/dbus_screen_keeper.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>

namespace wheelwright::qtquick {

namespace {
const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString object_path = QStringLiteral("/org/freedesktop/ScreenSaver");

// No screensaver is started for us: where none serves the name, the bus answers with an error
// at once, and that answer is how its absence is learnt.
QDBusMessage screensaver_call(const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, object_path, service, method);
    call.setAutoStartService(false);
    return call;
}
}  // namespace

dbus_screen_keeper::dbus_screen_keeper(bus_connector::connect_function connect)
    : connector_(std::move(connect), [this](QDBusConnection bus) { connected(std::move(bus)); }) {}

void dbus_screen_keeper::connected(QDBusConnection bus) {
    bus_ = std::move(bus);
    if (wanted_) ask();
}

void dbus_screen_keeper::hold() {
    wanted_ = true;
    if (bus_ && !asked_) ask();
}

void dbus_screen_keeper::ask() {
    if (!bus_->isConnected()) return;
    asked_ = true;
    QDBusMessage inhibit = screensaver_call(QStringLiteral("Inhibit"));
    inhibit << QGuiApplication::applicationName() << QStringLiteral("Playing in front");
    auto* watcher = new QDBusPendingCallWatcher(bus_->asyncCall(inhibit), &replies_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &replies_,
                     [this, watcher, asked_in = generation_] {
                         watcher->deleteLater();
                         ++answers_;
                         const QDBusPendingReply<uint> reply = *watcher;
                         if (asked_in != generation_) {
                             if (!reply.isError()) give_back(reply.value());
                         } else if (reply.isError()) {
                             asked_ = false;
                             path_ = keep_awake_path::none;
                         } else {
                             cookie_ = reply.value();
                             path_ = keep_awake_path::screensaver_inhibit;
                         }
                     });
}

void dbus_screen_keeper::behind() {
    wanted_ = false;
    ++generation_;
    asked_ = false;
    if (cookie_) give_back(*cookie_);
    cookie_.reset();
}

void dbus_screen_keeper::give_back(uint cookie) {
    QDBusMessage uninhibit = screensaver_call(QStringLiteral("UnInhibit"));
    uninhibit << cookie;
    bus_->call(uninhibit, QDBus::NoBlock);
}

}  // namespace wheelwright::qtquick
