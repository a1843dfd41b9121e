// SPDX-License-Identifier: MIT
#include "ads/sim/sim_advertising_service.h"

namespace wheelwright::sim {

sim_advertising_service::sim_advertising_service(manual_clock& clock, milliseconds load_time,
                                                 advert_fill fill)
    : clock_(clock), load_time_(load_time), fill_(fill) {}

void sim_advertising_service::initialise(std::string_view ad_unit_id) {
    ++initialisations_;
    last_ad_unit_id_ = ad_unit_id;
}

void sim_advertising_service::request_interstitial(std::string_view ad_unit_id,
                                                   bool show_when_loaded) {
    ++requests_;
    last_ad_unit_id_ = ad_unit_id;
    last_show_when_loaded_ = show_when_loaded;
    if (fill_ == advert_fill::never_loads) return;
    const bool loads = fill_ == advert_fill::loads;
    clock_.schedule_at(clock_.now() + load_time_, [this, loads, alive = std::weak_ptr(alive_)] {
        if (alive.expired()) return;
        if (loads) pending_ = true;
    });
}

void sim_advertising_service::show_interstitial() {
    if (!pending_) {
        ++shows_refused_;
        return;
    }
    pending_ = false;
    showing_ = true;
    ++shows_;
}

void sim_advertising_service::add_dismissal_handler(dismissal_handler handler) {
    handlers_.add(std::move(handler));
}

bool sim_advertising_service::user_closes() {
    if (!showing_) return false;
    showing_ = false;
    notify_dismissal();
    return true;
}

void sim_advertising_service::notify_dismissal() {
    handlers_.notify();
}

}  // namespace wheelwright::sim
