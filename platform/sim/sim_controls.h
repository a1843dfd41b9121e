// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/screen_sequence.h"

namespace wheelwright::sim {

enum class control_kind { text, button, object };

// Where the simulated layout places a control: on one screen, or on every screen (screen 0).
struct control_placement {
    std::string_view name;
    control_kind kind;
    int screen = 0;
    double layout_width = 0;
};

class sim_text_field final : public text_field {
  public:
    void set_text(std::string_view text) override { text_ = text; }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

class sim_object final : public displayed_object {
  public:
    explicit sim_object(double layout_width) : layout_width_(layout_width), width_(layout_width) {}
    double width() const override { return width_; }
    void set_width(double width) override { width_ = width; }

    // A screen shown anew comes up as its layout placed it.
    void restore_layout() { width_ = layout_width_; }

  private:
    double layout_width_;
    double width_;
};

class sim_button final : public button {
  public:
    bool has_press_handler() const override { return !handlers_.empty(); }
    void act_as_button() override { marked_ = true; }
    void add_press_handler(press_handler handler) override {
        handlers_.push_back(std::move(handler));
    }
    void set_visible(bool visible) override { visible_ = visible; }
    bool visible() const override { return visible_; }

    std::size_t handler_count() const { return handlers_.size(); }

    // A pointer going down on the button; answers whether any handler ran.
    bool press();

  private:
    std::vector<press_handler> handlers_;
    bool marked_ = false;
    bool visible_ = true;
};

// The controls of a simulated layout. A button takes presses only while its screen is shown,
// as on a device where the other screens are out of sight.
class sim_controls final : public control_set {
  public:
    sim_controls(std::span<const control_placement> layout, const screen_sequence& screens);

    text_field& text_field_named(std::string_view name) override { return text(name); }
    button& button_named(std::string_view name) override { return button_at(name); }
    displayed_object& object_named(std::string_view name) override { return object(name); }

    sim_text_field& text(std::string_view name);
    sim_button& button_at(std::string_view name);
    sim_object& object(std::string_view name);

    bool press(std::string_view name);
    void restore_layout_of(int screen);

  private:
    template <class T>
    struct placed {
        int screen = 0;
        std::unique_ptr<T> control;
    };
    template <class T>
    static T& find(std::map<std::string, placed<T>, std::less<>>& in, std::string_view name);

    const screen_sequence& screens_;
    std::map<std::string, placed<sim_text_field>, std::less<>> texts_;
    std::map<std::string, placed<sim_button>, std::less<>> buttons_;
    std::map<std::string, placed<sim_object>, std::less<>> objects_;
};

}  // namespace wheelwright::sim
