// SPDX-License-Identifier: MIT
#include "platform/qt/clock_animation_driver.h"

namespace wheelwright::qtquick {

namespace {
constexpr const char* refusal = "QUnifiedTimer: animation driver already installed...";

// A message handler is a plain function, so the one it passes messages on to has to be kept
// where the function can reach it.
QtMessageHandler& handler_before() {
    static QtMessageHandler before = nullptr;
    return before;
}

void drop_refusal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message == QLatin1String(refusal)) return;
    if (QtMessageHandler before = handler_before()) before(type, context, message);
}

// As often as Qt's own timer-driven animations step; frames follow the changes they make.
constexpr int tick_ms = 16;
}  // namespace

// QAnimationDriver::elapsed() is already the time since start() on the monotonic clock; only
// the stepping is ours, so nothing but the clock decides where an animation stands.
clock_animation_driver::clock_animation_driver() {
    ticks_.setTimerType(Qt::PreciseTimer);
    ticks_.setInterval(tick_ms);
    QObject::connect(&ticks_, &QTimer::timeout, this, [this] { advance(); });
}

void clock_animation_driver::start() {
    QAnimationDriver::start();
    ticks_.start();
}

void clock_animation_driver::stop() {
    ticks_.stop();
    QAnimationDriver::stop();
}

render_loop_driver_refusal::render_loop_driver_refusal() {
    handler_before() = qInstallMessageHandler(&drop_refusal);
}

render_loop_driver_refusal::~render_loop_driver_refusal() {
    qInstallMessageHandler(handler_before());
}

}  // namespace wheelwright::qtquick
