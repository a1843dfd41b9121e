// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <set>

#include "platform/timers.h"

namespace wheelwright {

// Long enough to read one line, short enough not to linger over the screen.
inline constexpr std::chrono::seconds exit_bar_explanation_time{8};

// Whether the exit bar's one-line explanation is due. It is explained once per screen per run:
// the first time the bar is on display on a screen while the app is in front, for
// exit_bar_explanation_time. Leaving that screen cuts the explanation short and counts as
// having given it; leaving the front or the bar going off display first only puts it off, and
// it comes again whole the next time it is due there.
class exit_bar_explanation {
  public:
    // `changed` is called whenever explaining() changes.
    exit_bar_explanation(timers& timer, std::function<void()> changed);
    ~exit_bar_explanation();

    exit_bar_explanation(const exit_bar_explanation&) = delete;
    exit_bar_explanation& operator=(const exit_bar_explanation&) = delete;

    // Both at once, so that a change of the two together is never seen half made.
    void set_view(bool bar_on_display, bool app_in_front);
    void set_screen(int screen);

    bool explaining() const { return explaining_; }
    int screen() const { return screen_; }

  private:
    void follow();
    void explained();

    timers& timer_;
    std::function<void()> changed_;
    bool on_display_ = false;
    bool in_front_ = false;
    int screen_ = 0;
    bool explaining_ = false;
    std::set<int> explained_on_;
    std::optional<timers::timer_id> pending_;
};

}  // namespace wheelwright
