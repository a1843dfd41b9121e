// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

namespace wheelwright {

// A pointer going down on a button. Nothing of it is read by the application so far.
struct press_event {};

using press_handler = std::function<void(const press_event&)>;

// The pointer leaving a button it went down on: lifted, or taken away by the system.
using release_handler = std::function<void()>;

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

    // Released after a press of this button, wherever the pointer is lifted.
    virtual void add_release_handler(release_handler handler) = 0;

    // A hidden button takes no presses.
    virtual void set_visible(bool visible) = 0;
    virtual bool visible() const = 0;

    // A dimmed button looks unavailable and still takes its presses.
    virtual void set_dimmed(bool dimmed) = 0;
    virtual bool dimmed() const = 0;
};

// How far a pointer moved between going down on a surface and being lifted, in pixels: x to the
// right, y downwards.
struct drag_event {
    double dx = 0;
    double dy = 0;
};

using drag_handler = std::function<void(const drag_event&)>;

// A stretch of the screen that reports each drag across it once the pointer is lifted.
class drag_surface {
  public:
    virtual ~drag_surface() = default;
    virtual bool has_drag_handler() const = 0;
    virtual void add_drag_handler(drag_handler handler) = 0;
};

// The controls that the screens' layouts place, found by name. Asking for a name that the
// layouts do not hold is a fault of the program and throws std::out_of_range.
class control_set {
  public:
    virtual ~control_set() = default;
    virtual text_field& text_field_named(std::string_view name) = 0;
    virtual button& button_named(std::string_view name) = 0;
    virtual displayed_object& object_named(std::string_view name) = 0;
    virtual drag_surface& drag_surface_named(std::string_view name) = 0;
};

}  // namespace wheelwright
