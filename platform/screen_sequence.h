// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

namespace wheelwright {

// Whether the sequence stays on a screen once it is shown, or moves on to the next by itself.
enum class run_mode { halted, running_on };

// The numbered screens of the application, shown one at a time. Each screen has an entry that
// runs every time the screen is shown, whatever showed it.
class screen_sequence {
  public:
    virtual ~screen_sequence() = default;

    // Numbers count from 1; a label may be empty when the screen is only ever shown by number.
    virtual void attach_screen(int number, std::string_view label, std::function<void()> entry) = 0;

    // Shows screen 1, running on: the start of the run.
    virtual void start() = 0;

    // Asking for the screen already shown changes nothing and runs no entry.
    virtual void show(int number, run_mode mode) = 0;
    virtual void show(std::string_view label, run_mode mode) = 0;

    // Stops the sequence on the screen shown.
    virtual void halt() = 0;

    // The number of the screen shown, or 0 before the start.
    virtual int shown() const = 0;
};

}  // namespace wheelwright
