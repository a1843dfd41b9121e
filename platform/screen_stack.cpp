// SPDX-License-Identifier: MIT
#include "platform/screen_stack.h"

#include <stdexcept>

namespace wheelwright {

screen_stack::screen_stack(int screen_count, std::function<void(int)> present)
    : screens_(static_cast<std::size_t>(screen_count)), present_(std::move(present)) {}

screen_stack::screen& screen_stack::at(int number) {
    if (number < 1 || number > static_cast<int>(screens_.size()))
        throw std::out_of_range("no screen " + std::to_string(number));
    return screens_[static_cast<std::size_t>(number - 1)];
}

void screen_stack::attach_screen(int number, std::string_view label, std::function<void()> entry) {
    screen& s = at(number);
    s.label = label;
    s.entry = std::move(entry);
}

void screen_stack::start() {
    show(1, run_mode::running_on);
}

void screen_stack::show(int number, run_mode mode) {
    screen& target = at(number);
    if (number == shown_) return;
    shown_ = number;
    running_ = mode == run_mode::running_on;
    present_(number);
    if (target.entry) target.entry();
    // An entry that leaves the sequence running lets it move on, as a timeline plays on to its
    // next frame; the last screen has no next one.
    if (shown_ == number && running_ && number < static_cast<int>(screens_.size()))
        show(number + 1, run_mode::running_on);
}

void screen_stack::show(std::string_view label, run_mode mode) {
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        if (!label.empty() && screens_[i].label == label) {
            show(static_cast<int>(i) + 1, mode);
            return;
        }
    }
    throw std::out_of_range("no screen labelled " + std::string(label));
}

void screen_stack::halt() {
    running_ = false;
}

}  // namespace wheelwright
