// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <chrono>
#include <functional>
#include <memory>

namespace wheelwright::qtquick {

// A deadline on the clock that counts suspended time: a timerfd on CLOCK_BOOTTIME, watched by
// the event loop. It fires at the deadline whether the device slept in between or not, and at
// once on a resume that passed it, where Qt's own timers count only the time awake. Where the
// system has no such timer (not Linux or Android) it never fires, and the callers' catching up
// at the next change of application state is all there is.
class boot_deadline final {
  public:
    explicit boot_deadline(std::function<void()> due);
    ~boot_deadline();
    boot_deadline(const boot_deadline&) = delete;
    boot_deadline& operator=(const boot_deadline&) = delete;

    // Fires `due` once, `from_now` later on the boot clock; replaces any deadline armed before.
    void arm(std::chrono::milliseconds from_now);
    void disarm();

  private:
    void fired();

    std::function<void()> due_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace wheelwright::qtquick
