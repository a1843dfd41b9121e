// SPDX-License-Identifier: MIT
#include "platform/qt/qt_animator.h"

#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/boot_clock.h"
#include "platform/qt/qt_controls.h"

namespace wheelwright::qtquick {

// Animates the widths of Qt Quick items and keeps them in step with a clock that counts suspended
// time. animate_width() builds an animation, enters it in running_ and either starts it or leaves
// it waiting for a frame; start() records its origin on the clock. The deadline and the swapped
// frames lead to catch_up(), which moves late animations forward. An animation that finishes
// leaves running_ before its on_complete runs, and the deadline is then set anew.
qreal classic_ease_in_expo(qreal progress) {
    return eased_progress(easing_curve::ease_in_expo, progress);
}

// Any curve but linear gets the custom function, so a new easing_curve value needs a case of its
// own here.
QEasingCurve easing_for(easing_curve curve) {
    if (curve == easing_curve::linear) return QEasingCurve(QEasingCurve::Linear);
    QEasingCurve custom;
    custom.setCustomType(&classic_ease_in_expo);
    return custom;
}

namespace {
// Throws for an object of another implementation and for one whose item has been destroyed.
QQuickItem& item_of(const displayed_object& object) {
    const auto* placed = dynamic_cast<const qt_object*>(&object);
    if (!placed || !placed->item())
        throw std::invalid_argument("the object is not on a Qt Quick screen");
    return *placed->item();
}

// Rounds to the nearest millisecond: 0.0166 s becomes 17, not 16.
int to_ms(double seconds) {
    return static_cast<int>(std::lround(seconds * 1000.0));
}
}  // namespace

qt_animator::qt_animator(const qt_run& run)
    : run_(run), now_(&boot_clock_now), deadline_([this] { catch_up(); }) {}

void qt_animator::animate_width(displayed_object& object, width_animation animation) {
    // An earlier animation of this object is dropped without its on_complete.
    cancel_all(object);
    QQuickItem& item = item_of(object);
    auto* width = new QPropertyAnimation(&item, "width", &item);
    width->setDuration(to_ms(animation.seconds));
    width->setEndValue(animation.target);
    width->setEasingCurve(easing_for(animation.curve));

    // Without a start value the animation starts from the width it finds after the delay.
    QAbstractAnimation* whole = width;
    // The pause counts as part of the whole: a delay of 0.5 s before 2 s makes a group of 2500 ms,
    // and that total is what the deadline and catch_up() go by.
    if (animation.delay_seconds > 0) {
        auto* group = new QSequentialAnimationGroup(&item);
        group->addPause(to_ms(animation.delay_seconds));
        group->addAnimation(width);
        whole = group;
    }
    // Entered before start(), which finds the entry by its animation. start() may also finish the
    // animation and erase the entry, so the reference is used only in the branch that does not
    // start it.
    auto& entry = running_.emplace(&item, running{whole, now_()})->second;
    QObject::connect(
        whole, &QAbstractAnimation::finished, whole,
        [this, whole, done = std::move(animation.on_complete)] {
            // Erased before done() is called, since done() may start another animation on the same
            // item. The animation is still emitting its signal here, hence deleteLater().
            std::erase_if(running_, [whole](const auto& r) { return r.second.animation == whole; });
            whole->deleteLater();
            follow_earliest_end();
            if (done && !run_.exited) done();
        });
    // A window that is not exposed may swap no frame, and an animation waiting for one might then
    // never start.
    if (!animation.from_first_frame || !window_ || !window_->isExposed()) {
        start(*whole, std::nullopt);
    } else if (shown_since_) {
        start(*whole, *shown_since_);
        shown_since_.reset();
    } else {
        entry.waiting_for_frame = true;
        window_->update();
    }
    follow_earliest_end();
}

// Counts from now, or from the swap of a frame that already showed it: the time since that
// swap is made up at once, so the animation stands where the clock puts it.
void qt_animator::start(QAbstractAnimation& animation,
                        std::optional<std::chrono::milliseconds> shown_at) {
    const std::chrono::milliseconds now = now_();
    const std::chrono::milliseconds origin = shown_at.value_or(now);
    // The origin is set before the animation runs, because setCurrentTime() below can finish it
    // and erase its entry.
    for (auto& [item, r] : running_)
        if (r.animation == &animation) {
            r.started = origin;
            r.waiting_for_frame = false;
        }
    animation.start();
    // Shown at 1000 ms and started at 1012 ms, the animation jumps to 12 ms. A lag beyond the
    // total duration is cut to it, which completes the animation at once.
    const qint64 behind = (now - origin).count();
    if (behind > 0)
        animation.setCurrentTime(
            static_cast<int>(std::min<qint64>(behind, animation.totalDuration())));
}

void qt_animator::follow_frames_of(QQuickWindow& window) {
    window_ = &window;
    // Noted where the swap happens, on the render thread, then handled on this one.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &frames_,
        [this] {
            // Read before queueing, so a busy receiving thread does not shift the origin.
            const std::chrono::milliseconds at = now_();
            QMetaObject::invokeMethod(
                &frames_, [this, at] { frame_shown(at); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void qt_animator::frame_shown(std::chrono::milliseconds at) {
    if (run_.exited) return;
    // Gathered first, because start() may complete an animation, and that changes running_.
    std::vector<QAbstractAnimation*> due;
    for (const auto& [item, r] : running_)
        if (r.waiting_for_frame && r.animation) due.push_back(r.animation);
    for (QAbstractAnimation* animation : due)
        start(*animation, at);
    catch_up();
}

void qt_animator::cancel_all(displayed_object& object) {
    const QQuickItem* item = &item_of(object);
    const auto [first, last] = running_.equal_range(item);
    for (auto it = first; it != last; ++it) {
        if (QAbstractAnimation* a = it->second.animation) {
            // Disconnected before stopping, so that no finished handler can call on_complete or
            // erase from running_ during this loop.
            a->disconnect();
            a->stop();
            a->deleteLater();
        }
    }
    running_.erase(first, last);
    follow_earliest_end();
}

std::size_t qt_animator::running_on(const displayed_object& object) const {
    return running_.count(&item_of(object));
}

void qt_animator::stop_everything() {
    for (auto& [item, r] : running_) {
        // Each animation is a child of its item, so one whose item was destroyed is null here.
        if (QAbstractAnimation* a = r.animation) {
            a->disconnect();
            a->stop();
            a->deleteLater();
        }
    }
    running_.clear();
    deadline_.disarm();
}

// Never moves an animation back: where Qt's time is ahead (a test's animation driver), it
// stands. Completions may start or cancel animations, so the work runs on a copy.
void qt_animator::catch_up() {
    std::vector<running> behind;
    for (const auto& [item, r] : running_)
        behind.push_back(r);
    for (const running& r : behind) {
        QAbstractAnimation* a = r.animation;
        // Asked again for each animation, since a completion may have ended the run.
        if (run_.exited) return;
        // Passes over those still waiting for a frame and those a completion in this loop has
        // cancelled.
        if (!a || a->state() != QAbstractAnimation::Running) continue;
        // Started at 5000 with the clock at 8000, a 2500 ms animation is 3000 ms in; that is cut
        // to 2500 and completes it.
        const qint64 on_clock = (now_() - r.started).count();
        if (on_clock > a->currentTime())
            a->setCurrentTime(static_cast<int>(std::min<qint64>(on_clock, a->totalDuration())));
    }
    follow_earliest_end();
}

void qt_animator::follow_earliest_end() {
    if (run_.exited || running_.empty()) {
        deadline_.disarm();
        return;
    }
    const std::chrono::milliseconds now = now_();
    auto earliest = std::chrono::milliseconds::max();
    // Started at 1000 and lasting 2500, at 3000 an animation has 500 ms left. An overdue one gives
    // a negative value, which arm() raises to 1 ms. Those waiting for a frame have no origin yet
    // and are left out.
    for (const auto& [item, r] : running_)
        if (const QAbstractAnimation* a = r.animation; a && !r.waiting_for_frame)
            earliest =
                std::min(earliest, r.started + std::chrono::milliseconds(a->totalDuration()) - now);
    if (earliest == std::chrono::milliseconds::max())
        deadline_.disarm();
    else
        deadline_.arm(earliest);
}

}  // namespace wheelwright::qtquick
