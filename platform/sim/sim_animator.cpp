// SPDX-License-Identifier: MIT
#include "platform/sim/sim_animator.h"

#include <cmath>

namespace wheelwright::sim {

namespace {
milliseconds to_ms(double seconds) {
    // Rounds to the nearest millisecond; truncating would lose one whenever the product lands just
    // below a whole number.
    return milliseconds(std::llround(seconds * 1000.0));
}
}  // namespace

sim_animator::sim_animator(manual_clock& clock) : clock_(clock) {
    // The callback holds `this`, so the clock must not report time once the animator is gone.
    clock_.on_time_change([this](milliseconds now) { follow(now); });
}

void sim_animator::animate_width(displayed_object& object, width_animation animation) {
    // Leaves at most one animation per object; the replaced one never runs its on_complete, and
    // the width stays where it had got to.
    cancel_all(object);
    const milliseconds begins = clock_.now() + to_ms(animation.delay_seconds);
    const milliseconds ends = begins + to_ms(animation.seconds);
    running r{&object, std::move(animation), begins, object.width(), false, 0};
    r.started = r.animation.delay_seconds <= 0;
    // The completion callback needs the iterator, so the entry goes in first and gets its timer id
    // afterwards. A list keeps that iterator valid while other entries come and go.
    const auto it = running_.insert(running_.end(), std::move(r));
    it->completion = clock_.schedule_at(ends, [this, it] { complete(it); });
}

void sim_animator::follow(milliseconds now) {
    for (running& r : running_) {
        if (now < r.begins) continue;
        if (!r.started) {
            // A delayed animation reads its starting width only now, so a width set during the
            // delay counts.
            r.from = r.object->width();
            r.started = true;
        }
        const double duration = static_cast<double>(to_ms(r.animation.seconds).count());
        // With begins at 200 ms and 0.5 s to run, now = 325 gives 125 / 500 = 0.25. A zero
        // duration counts as finished and avoids the division.
        const double fraction =
            duration > 0 ? static_cast<double>((now - r.begins).count()) / duration : 1.0;
        const double progress = eased_progress(r.animation.curve, fraction);
        r.object->set_width(r.from + (r.animation.target - r.from) * progress);
    }
}

void sim_animator::complete(std::list<running>::iterator it) {
    it->object->set_width(it->animation.target);
    // The callback is moved out because erase destroys the entry. It runs last, so it can start
    // another animation on the same object without meeting this one in the list.
    auto done = std::move(it->animation.on_complete);
    running_.erase(it);
    if (done) done();
}

void sim_animator::cancel_all(displayed_object& object) {
    for (auto it = running_.begin(); it != running_.end();) {
        if (it->object == &object) {
            clock_.cancel(it->completion);
            it = running_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t sim_animator::running_on(const displayed_object& object) const {
    std::size_t n = 0;
    for (const running& r : running_)
        n += r.object == &object ? 1 : 0;
    return n;
}

void sim_animator::stop_everything() {
    for (const running& r : running_)
        clock_.cancel(r.completion);
    running_.clear();
}

}  // namespace wheelwright::sim
