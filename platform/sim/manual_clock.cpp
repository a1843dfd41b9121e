// SPDX-License-Identifier: MIT
#include "platform/sim/manual_clock.h"

#include <algorithm>

namespace wheelwright::sim {

manual_clock::timer_id manual_clock::schedule_at(milliseconds when,
                                                 std::function<void()> callback) {
    const timer_id id = next_id_++;
    timers_.emplace(std::pair{std::max(when, now_), id}, std::move(callback));
    return id;
}

void manual_clock::cancel(timer_id id) {
    std::erase_if(timers_, [id](const auto& t) { return t.first.second == id; });
}

void manual_clock::on_time_change(std::function<void(milliseconds)> listener) {
    listeners_.push_back(std::move(listener));
}

void manual_clock::notify() {
    for (const auto& listener : listeners_)
        listener(now_);
}

void manual_clock::advance(milliseconds step) {
    const milliseconds end = now_ + step;
    while (!timers_.empty() && timers_.begin()->first.first <= end) {
        auto due = timers_.extract(timers_.begin());
        // A callback left over from a jump runs late, at the present moment.
        if (due.key().first > now_) {
            now_ = due.key().first;
            notify();
        }
        due.mapped()();
    }
    if (now_ != end) {
        now_ = end;
        notify();
    }
}

void manual_clock::catch_up() {
    advance(milliseconds{0});
    notify();
}

}  // namespace wheelwright::sim
