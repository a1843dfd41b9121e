// SPDX-License-Identifier: MIT
#include "platform/qt/window_destroyed_watch.h"

#include <QCoreApplication>

#if defined(WHEELWRIGHT_HAS_XCB_EVENTS)
#include <xcb/xcb.h>
#endif

namespace wheelwright::qtquick {

window_destroyed_watch::window_destroyed_watch(const QWindow& window,
                                               std::function<void()> destroyed)
    : window_(window), destroyed_(std::move(destroyed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

window_destroyed_watch::~window_destroyed_watch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

// The event goes on to Qt either way; only its meaning for the run is ours.
bool window_destroyed_watch::nativeEventFilter(const QByteArray& type,
                                               [[maybe_unused]] void* message, qintptr*) {
#if defined(WHEELWRIGHT_HAS_XCB_EVENTS)
    if (reported_ || type != "xcb_generic_event_t" || !window_.handle()) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
    const auto* gone = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (gone->window != static_cast<xcb_window_t>(window_.winId())) return false;
    reported_ = true;
    destroyed_();
#else
    Q_UNUSED(type);
#endif
    return false;
}

}  // namespace wheelwright::qtquick
