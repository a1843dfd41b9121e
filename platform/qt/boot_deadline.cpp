// SPDX-License-Identifier: MIT
#include "platform/qt/boot_deadline.h"

#if defined(__linux__)
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#endif

namespace wheelwright::qtquick {

#if defined(__linux__)

namespace {
// Runs a callback once a deadline on the boot clock passes. arm() turns a delay into an absolute
// time and sets a timerfd; expiry makes the descriptor readable, and the notifier then calls
// fired() from the event loop, which runs the callback. Without a descriptor, arm() and disarm()
// do nothing.
timespec boot_time_in(std::chrono::milliseconds from_now) {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // Summed in nanoseconds and split again, so the second field stays below one second: 1.8 s
    // plus 500 ms gives 2 s and 300'000'000 ns.
    const std::int64_t ns = std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec +
                            std::int64_t{from_now.count()} * 1'000'000;
    return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}
}  // namespace

boot_deadline::boot_deadline(std::function<void()> due)
    : due_(std::move(due)), fd_(timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (fd_ < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { fired(); });
}

boot_deadline::~boot_deadline() {
    // The notifier must go before the descriptor it watches is closed.
    notifier_.reset();
    if (fd_ >= 0) close(fd_);
}

// An absolute deadline: a relative one would be judged from whenever the kernel gets to it.
void boot_deadline::arm(std::chrono::milliseconds from_now) {
    if (fd_ < 0) return;
    itimerspec spec{};
    // A delay of zero or less becomes 1 ms, so an overdue deadline still fires, from the event
    // loop and not inside arm().
    spec.it_value = boot_time_in(std::max(from_now, std::chrono::milliseconds(1)));
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &spec, nullptr);
}

void boot_deadline::disarm() {
    if (fd_ < 0) return;
    const itimerspec none{};
    timerfd_settime(fd_, 0, &none, nullptr);
}

// Reading the expiry count clears the notifier's readiness; a deadline disarmed since leaves
// nothing to read.
void boot_deadline::fired() {
    std::uint64_t expiries = 0;
    // The descriptor is non-blocking: with nothing to read, this fails instead of stalling the
    // event loop.
    if (read(fd_, &expiries, sizeof expiries) == sizeof expiries && expiries > 0 && due_) due_();
}

#else

boot_deadline::boot_deadline(std::function<void()> due) : due_(std::move(due)) {}
boot_deadline::~boot_deadline() = default;
void boot_deadline::arm(std::chrono::milliseconds) {}
void boot_deadline::disarm() {}
void boot_deadline::fired() {}

#endif

}  // namespace wheelwright::qtquick
