// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractAnimation>
#include <QEasingCurve>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <chrono>
#include <functional>
#include <map>
#include <optional>

#include "platform/animation.h"
#include "platform/qt/boot_deadline.h"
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
// are due. A deadline on that clock at the earliest end of a running animation does the same
// by itself, so an animation's end (the idle exit's above all) comes on time even while the
// application stays in the background across a suspend.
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

    // From now on the window's frames are followed: an animation asked to start with the
    // first frame that shows it waits for the next frame swapped (one is asked for) and counts
    // its time from that swap; and at every frame, each animation that Qt's clock has left
    // behind is moved to where the clock puts it. Without this, such an animation starts when
    // asked, as any other does.
    void follow_frames_of(QQuickWindow& window);
    // The frame swapped at `at` (on the clock) already shows the next animation asked to
    // start with its first frame: that one counts from `at`.
    void next_shown_since(std::chrono::milliseconds at) { shown_since_ = at; }

  private:
    struct running {
        QPointer<QAbstractAnimation> animation;
        std::chrono::milliseconds started;
        bool waiting_for_frame = false;
    };

    void start(QAbstractAnimation& animation, std::optional<std::chrono::milliseconds> shown_at);
    void frame_shown(std::chrono::milliseconds at);

    // Arms the deadline for the earliest end among the running animations, or disarms it.
    void follow_earliest_end();

    const qt_run& run_;
    clock now_;
    std::multimap<const QQuickItem*, running> running_;
    boot_deadline deadline_;
    QPointer<QQuickWindow> window_;  // followed, where set
    QObject frames_;                 // the swaps' notices reach the animator through it
    std::optional<std::chrono::milliseconds> shown_since_;
};

}  // namespace wheelwright::qtquick
