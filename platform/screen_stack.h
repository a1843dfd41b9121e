// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/screen_sequence.h"

namespace wheelwright {

// The screen sequence that both platforms share: they differ only in how a screen is put in
// front, which `present` does.
class screen_stack final : public screen_sequence {
  public:
    screen_stack(int screen_count, std::function<void(int number)> present);

    void attach_screen(int number, std::string_view label, std::function<void()> entry) override;
    void start() override;
    void show(int number, run_mode mode) override;
    void show(std::string_view label, run_mode mode) override;
    void halt() override;
    int shown() const override { return shown_; }

    // Whether the sequence would move on from the screen shown.
    bool running() const { return running_; }

  private:
    struct screen {
        std::string label;
        std::function<void()> entry;
    };

    screen& at(int number);

    std::vector<screen> screens_;
    std::function<void(int)> present_;
    int shown_ = 0;
    bool running_ = false;
};

}  // namespace wheelwright
