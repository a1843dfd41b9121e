// SPDX-License-Identifier: MIT
#include "platform/qt/qt_timers.h"

namespace wheelwright::qtquick {

timers::timer_id qt_timers::start_once(std::chrono::milliseconds delay,
                                       std::function<void()> callback) {
    const timer_id id = next_id_++;
    auto* timer = new QTimer(&owner_);
    timer->setSingleShot(true);
    // Repeats tens of milliseconds apart would drift on a coarse timer.
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [this, id, timer, callback = std::move(callback)] {
                         pending_.erase(id);
                         timer->deleteLater();
                         if (!run_.exited) callback();
                     });
    pending_.emplace(id, timer);
    timer->start(delay);
    return id;
}

void qt_timers::stop(timer_id id) {
    const auto found = pending_.find(id);
    if (found == pending_.end()) return;
    found->second->stop();
    found->second->deleteLater();
    pending_.erase(found);
}

}  // namespace wheelwright::qtquick
