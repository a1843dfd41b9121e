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

qreal classic_ease_in_expo(qreal progress) {
    return eased_progress(easing_curve::ease_in_expo, progress);
}

QEasingCurve easing_for(easing_curve curve) {
    if (curve == easing_curve::linear) return QEasingCurve(QEasingCurve::Linear);
    QEasingCurve custom;
    custom.setCustomType(&classic_ease_in_expo);
    return custom;
}

namespace {
QQuickItem& item_of(const displayed_object& object) {
    const auto* placed = dynamic_cast<const qt_object*>(&object);
    if (!placed || !placed->item())
        throw std::invalid_argument("the object is not on a Qt Quick screen");
    return *placed->item();
}

int to_ms(double seconds) {
    return static_cast<int>(std::lround(seconds * 1000.0));
}
}  // namespace

qt_animator::qt_animator(const qt_run& run) : run_(run), now_(&boot_clock_now) {}

void qt_animator::animate_width(displayed_object& object, width_animation animation) {
    cancel_all(object);
    QQuickItem& item = item_of(object);
    auto* width = new QPropertyAnimation(&item, "width", &item);
    width->setDuration(to_ms(animation.seconds));
    width->setEndValue(animation.target);
    width->setEasingCurve(easing_for(animation.curve));

    // Without a start value the animation starts from the width it finds after the delay.
    QAbstractAnimation* whole = width;
    if (animation.delay_seconds > 0) {
        auto* group = new QSequentialAnimationGroup(&item);
        group->addPause(to_ms(animation.delay_seconds));
        group->addAnimation(width);
        whole = group;
    }
    running_.emplace(&item, running{whole, now_()});
    QObject::connect(
        whole, &QAbstractAnimation::finished, whole,
        [this, whole, done = std::move(animation.on_complete)] {
            std::erase_if(running_, [whole](const auto& r) { return r.second.animation == whole; });
            whole->deleteLater();
            if (done && !run_.exited) done();
        });
    whole->start();
}

void qt_animator::cancel_all(displayed_object& object) {
    const QQuickItem* item = &item_of(object);
    const auto [first, last] = running_.equal_range(item);
    for (auto it = first; it != last; ++it) {
        if (QAbstractAnimation* a = it->second.animation) {
            a->disconnect();
            a->stop();
            a->deleteLater();
        }
    }
    running_.erase(first, last);
}

std::size_t qt_animator::running_on(const displayed_object& object) const {
    return running_.count(&item_of(object));
}

void qt_animator::stop_everything() {
    for (auto& [item, r] : running_) {
        if (QAbstractAnimation* a = r.animation) {
            a->disconnect();
            a->stop();
            a->deleteLater();
        }
    }
    running_.clear();
}

// Never moves an animation back: where Qt's time is ahead (a test's animation driver), it
// stands. Completions may start or cancel animations, so the work runs on a copy.
void qt_animator::catch_up() {
    std::vector<running> behind;
    for (const auto& [item, r] : running_)
        behind.push_back(r);
    for (const running& r : behind) {
        QAbstractAnimation* a = r.animation;
        if (run_.exited) return;
        if (!a || a->state() != QAbstractAnimation::Running) continue;
        const qint64 on_clock = (now_() - r.started).count();
        if (on_clock > a->currentTime())
            a->setCurrentTime(static_cast<int>(std::min<qint64>(on_clock, a->totalDuration())));
    }
}

}  // namespace wheelwright::qtquick
