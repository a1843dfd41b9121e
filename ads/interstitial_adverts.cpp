// SPDX-License-Identifier: MIT
#include "ads/interstitial_adverts.h"

namespace wheelwright {

interstitial_adverts::interstitial_adverts(advertising_service& service, std::string ad_unit_id)
    : service_(service), ad_unit_id_(std::move(ad_unit_id)) {}

void interstitial_adverts::on_splash_entry() {
    service_.initialise(ad_unit_id_);
    request();
}

// The handler goes in before the first show, so no close can pass unnoticed.
void interstitial_adverts::on_results_entry() {
    if (!haslistenerads_) {
        service_.add_dismissal_handler([this](const dismissal_event& e) { onScreenDismissed(e); });
        haslistenerads_ = true;
    }
    if (service_.interstitial_ready()) service_.show_interstitial();
}

void interstitial_adverts::onScreenDismissed(const dismissal_event&) {
    request();
}

void interstitial_adverts::request() {
    service_.request_interstitial(ad_unit_id_, /*show_when_loaded=*/false);
}

}  // namespace wheelwright
