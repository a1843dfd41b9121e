// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include "platform/app_services.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/screen_stack.h"
#include "platform/sim/manual_clock.h"
#include "platform/sim/scripted_random.h"
#include "platform/sim/sim_animator.h"
#include "platform/sim/sim_controls.h"
#include "platform/sim/sim_sound.h"

namespace wheelwright::sim {

class sim_keys final : public key_input {
  public:
    void add_key_down_handler(handler_id id, handler_list<key_event>::handler handler, holding how,
                              std::shared_ptr<const void> owner) override {
        handlers_.add(id, std::move(handler), how, std::move(owner));
    }
    void deliver(key_event& event) { handlers_.run(event); }

  private:
    handler_list<key_event> handlers_;
};

class sim_services final : public app_services {
  public:
    bool has_handler(app_event_kind kind) const override { return !list(kind).empty(); }
    void add_handler(app_event_kind kind, handler_id id, handler_list<app_event>::handler handler,
                     holding how, std::shared_ptr<const void> owner) override {
        list(kind).add(id, std::move(handler), how, std::move(owner));
    }
    void keep_awake() override { ++keep_awake_requests_; }
    void exit() override { exited_ = true; }
    std::string processor_architecture() const override { return architecture_; }

    void deliver(app_event_kind kind);
    void set_architecture(std::string text) { architecture_ = std::move(text); }
    int keep_awake_requests() const { return keep_awake_requests_; }
    bool exited() const { return exited_; }

  private:
    handler_list<app_event>& list(app_event_kind kind) {
        return kind == app_event_kind::activate ? activate_ : deactivate_;
    }
    const handler_list<app_event>& list(app_event_kind kind) const {
        return kind == app_event_kind::activate ? activate_ : deactivate_;
    }

    handler_list<app_event> activate_;
    handler_list<app_event> deactivate_;
    std::string architecture_ = "x86_64";
    int keep_awake_requests_ = 0;
    bool exited_ = false;
};

// A whole platform in memory: screens, controls of a given layout, keys, sound, animation on a
// manual clock, application services and a scripted random source. Tests drive it through the
// methods below; once the application has exited, none of them delivers anything.
class sim_platform {
  public:
    sim_platform(int screen_count, std::span<const control_placement> layout,
                 std::vector<double> random_values = {0.5});

    sim_platform(const sim_platform&) = delete;
    sim_platform& operator=(const sim_platform&) = delete;

    // The simulated parts behind the application's interfaces.
    platform& as_platform() { return platform_; }

    // Drivers, each one event as the device would deliver it.
    bool press(std::string_view button_name);
    key_event key_down(key which);
    void activate() { deliver(app_event_kind::activate); }
    void deactivate() { deliver(app_event_kind::deactivate); }
    void advance(milliseconds step);

    // The device holds the application frozen in the background for `step`: its clock goes
    // on, nothing is delivered. The next event first delivers whatever fell due meanwhile.
    void freeze_for(milliseconds step) { clock_.jump(step); }

    screen_stack& screens() { return screens_; }
    sim_controls& controls() { return controls_; }
    sim_sound& sound() { return sound_; }
    sim_animator& animation() { return animator_; }
    sim_services& services() { return services_; }
    sim_keys& keys() { return keys_; }
    scripted_random& random() { return random_; }
    manual_clock& clock() { return clock_; }
    bool exited() const { return services_.exited(); }

    const std::string& text(std::string_view field) { return controls_.text(field).text(); }
    double width(std::string_view object) { return controls_.object(object).width(); }
    bool visible(std::string_view button) { return controls_.button_at(button).visible(); }

  private:
    void deliver(app_event_kind kind);
    bool halt_if_exited();
    bool catch_up_or_exited();

    manual_clock clock_;
    screen_stack screens_;
    sim_controls controls_;
    sim_keys keys_;
    sim_sound sound_;
    sim_animator animator_;
    sim_services services_;
    scripted_random random_;
    platform platform_{screens_, controls_, keys_, sound_, animator_, services_, random_};
};

}  // namespace wheelwright::sim
