// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractAnimation>
#include <QEasingCurve>
#include <QPointer>
#include <QQuickItem>
#include <chrono>
#include <functional>
#include <map>

#include "platform/animation.h"
#include "platform/qt/qt_run.h"

namespace wheelwright::qtquick {

// The classic easeInExpo for QEasingCurve::setCustomType. Qt's own InExpo subtracts 0.001
// inside the interval, which would leave the splash logo 0.1 % wider than it should be.
qreal classic_ease_in_expo(qreal progress);

QEasingCurve easing_for(easing_curve curve);

// Qt's animation timer runs on a clock that stops while the device sleeps, and on Android it
// may not run at all while the application is in the background. Each animation therefore
// also notes its start on a clock that counts suspended time; catch_up() moves every
// animation that fell behind that clock to where the clock puts it, completing those that
// are due.
class qt_animator final : public animator {
  public:
    using clock = std::function<std::chrono::milliseconds()>;

    explicit qt_animator(const qt_run& run);
    ~qt_animator() override { stop_everything(); }

    void animate_width(displayed_object& object, width_animation animation) override;
    void cancel_all(displayed_object& object) override;

    std::size_t running_on(const displayed_object& object) const;
    void stop_everything();
    void catch_up();

    // Tests set the clock before any animation starts.
    void set_clock(clock now) { now_ = std::move(now); }

  private:
    struct running {
        QPointer<QAbstractAnimation> animation;
        std::chrono::milliseconds started;
    };

    const qt_run& run_;
    clock now_;
    std::multimap<const QQuickItem*, running> running_;
};

}  // namespace wheelwright::qtquick
