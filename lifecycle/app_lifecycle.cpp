// SPDX-License-Identifier: MIT
#include "lifecycle/app_lifecycle.h"

#include "contract/control_names.h"
#include "lifecycle/lifecycle_constants.h"

namespace wheelwright {

void app_lifecycle::register_on_splash() {
    app_services& services = platform_.services;
    if (!services.has_handler(app_event_kind::activate)) {
        services.add_handler(app_event_kind::activate, {this, "handleActivate"},
                             [this](app_event& e) { handleActivate(e); }, holding::strong, {});
    }
    if (!services.has_handler(app_event_kind::deactivate)) {
        services.add_handler(app_event_kind::deactivate, {this, "handleDeactivate"},
                             [this](app_event& e) { handleDeactivate(e); }, holding::strong, {});
    }
}

// Cancelling leaves the bar where it stopped, so the player sees how far the countdown got.
void app_lifecycle::handleActivate(app_event&) {
    platform_.services.keep_awake();
    platform_.animation.cancel_all(barra_para_salir());
}

// Cancels nothing itself: a new animation of the bar replaces one still running, so a second
// deactivation gives the full 900 s again.
void app_lifecycle::handleDeactivate(app_event&) {
    platform_.sound.stop_all();
    displayed_object& bar = barra_para_salir();
    bar.set_width(lifecycle::exit_bar_full_width);
    platform_.animation.animate_width(bar, {.target = 0,
                                            .seconds = lifecycle::idle_exit_seconds,
                                            .delay_seconds = 0,
                                            .curve = easing_curve::linear,
                                            .on_complete = [this] { salir_de_aplicacion(); }});
}

void app_lifecycle::salir_de_aplicacion() {
    platform_.services.exit();
}

displayed_object& app_lifecycle::barra_para_salir() {
    return platform_.controls.object_named(control::barra_para_salir);
}

}  // namespace wheelwright
