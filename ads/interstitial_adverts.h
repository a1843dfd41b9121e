// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "ads/advertising_service.h"
#include "screens/advert_steps.h"

namespace wheelwright {

// The application's side of the adverts: one interstitial requested on every showing of the
// splash screen, shown when the results screen comes up if it has loaded by then, and the
// next one requested after each close. Nothing here waits for the service or reads a failure.
class interstitial_adverts final : public advert_steps {
  public:
    interstitial_adverts(advertising_service& service, std::string ad_unit_id);

    interstitial_adverts(const interstitial_adverts&) = delete;
    interstitial_adverts& operator=(const interstitial_adverts&) = delete;

    void on_splash_entry() override;
    void on_results_entry() override;

    // The dismissal handler: requests the next interstitial, and does not show it.
    void onScreenDismissed(const dismissal_event&);

    bool haslistenerads() const { return haslistenerads_; }

  private:
    void request();

    advertising_service& service_;
    std::string ad_unit_id_;
    bool haslistenerads_ = false;
};

}  // namespace wheelwright
