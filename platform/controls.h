// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

namespace wheelwright {

// A pointer going down on a button. Nothing of it is read by the application so far.
struct press_event {};

using press_handler = std::function<void(const press_event&)>;

class text_field {
  public:
    virtual ~text_field() = default;
    virtual void set_text(std::string_view text) = 0;
};

// Anything placed on a screen whose width the application reads or animates.
class displayed_object {
  public:
    virtual ~displayed_object() = default;
    virtual double width() const = 0;
    virtual void set_width(double width) = 0;
};

// A displayed object that reports a press the moment the pointer goes down, not on release.
class button {
  public:
    virtual ~button() = default;

    // Any handler at all, whoever attached it.
    virtual bool has_press_handler() const = 0;

    // Until it is marked, an object takes no presses.
    virtual void act_as_button() = 0;
    virtual void add_press_handler(press_handler handler) = 0;

    // A hidden button takes no presses.
    virtual void set_visible(bool visible) = 0;
    virtual bool visible() const = 0;
};

// The controls that the screens' layouts place, found by name. Asking for a name that the
// layouts do not hold is a fault of the program and throws std::out_of_range.
class control_set {
  public:
    virtual ~control_set() = default;
    virtual text_field& text_field_named(std::string_view name) = 0;
    virtual button& button_named(std::string_view name) = 0;
    virtual displayed_object& object_named(std::string_view name) = 0;
};

}  // namespace wheelwright
