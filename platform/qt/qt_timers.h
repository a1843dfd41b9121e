// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>
#include <map>

#include "platform/qt/qt_run.h"
#include "platform/timers.h"

namespace wheelwright::qtquick {

// Single-shot QTimers on the event loop; none runs once the application has asked to end.
class qt_timers final : public timers {
  public:
    explicit qt_timers(const qt_run& run) : run_(run) {}

    timer_id start_once(std::chrono::milliseconds delay, std::function<void()> callback) override;
    void stop(timer_id id) override;

    // The timers started and neither run nor stopped yet.
    std::size_t pending() const { return pending_.size(); }

  private:
    const qt_run& run_;
    QObject owner_;  // parent of every timer still pending
    std::map<timer_id, QTimer*> pending_;
    timer_id next_id_ = 1;
};

}  // namespace wheelwright::qtquick
