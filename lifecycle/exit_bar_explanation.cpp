// SPDX-License-Identifier: MIT
#include "lifecycle/exit_bar_explanation.h"

#include <utility>

namespace wheelwright {

exit_bar_explanation::exit_bar_explanation(timers& timer, std::function<void()> changed)
    : timer_(timer), changed_(std::move(changed)) {}

exit_bar_explanation::~exit_bar_explanation() {
    if (pending_) timer_.stop(*pending_);
}

void exit_bar_explanation::set_view(bool bar_on_display, bool app_in_front) {
    on_display_ = bar_on_display;
    in_front_ = app_in_front;
    follow();
}

void exit_bar_explanation::set_screen(int screen) {
    if (screen == screen_) return;
    if (explaining_) explained();
    screen_ = screen;
    follow();
}

void exit_bar_explanation::follow() {
    const bool due = on_display_ && in_front_ && !explained_on_.contains(screen_);
    if (due == explaining_) return;
    explaining_ = due;
    if (due) {
        pending_ = timer_.start_once(exit_bar_explanation_time, [this] { explained(); });
    } else if (pending_) {
        timer_.stop(*pending_);
        pending_.reset();
    }
    if (changed_) changed_();
}

// Its timer has run, or the screen it explains is being left; stopping a timer that has run
// does nothing.
void exit_bar_explanation::explained() {
    explained_on_.insert(screen_);
    follow();
}

}  // namespace wheelwright
