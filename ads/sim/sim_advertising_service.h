// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/advertising_service.h"
#include "ads/dismissal_handlers.h"
#include "platform/sim/manual_clock.h"

namespace wheelwright::sim {

// What becomes of a requested interstitial.
enum class advert_fill { loads, fails, never_loads };

// An advertising service in memory: a request loads after a set time on the manual clock (or
// fails, or never answers), the user's close is a driver call, and every call is counted.
class sim_advertising_service final : public advertising_service {
  public:
    explicit sim_advertising_service(manual_clock& clock,
                                     milliseconds load_time = milliseconds{1500},
                                     advert_fill fill = advert_fill::loads);

    void initialise(std::string_view ad_unit_id) override;
    void request_interstitial(std::string_view ad_unit_id, bool show_when_loaded) override;
    bool interstitial_ready() const override { return pending_; }
    void show_interstitial() override;
    void add_dismissal_handler(dismissal_handler handler) override;

    // Drivers.
    void set_fill(advert_fill fill) { fill_ = fill; }
    // The user closes the interstitial that covers the app; false when none is shown.
    bool user_closes();
    // A dismissal the service reports although nothing was shown.
    void stray_dismissal() { notify_dismissal(); }

    int initialisations() const { return initialisations_; }
    int requests() const { return requests_; }
    int shows() const { return shows_; }
    int shows_refused() const { return shows_refused_; }
    int dismissal_handlers() const { return static_cast<int>(handlers_.size()); }
    bool showing() const { return showing_; }
    const std::string& last_ad_unit_id() const { return last_ad_unit_id_; }
    bool last_request_showed_when_loaded() const { return last_show_when_loaded_; }

  private:
    void notify_dismissal();

    manual_clock& clock_;
    milliseconds load_time_;
    advert_fill fill_;
    wheelwright::dismissal_handlers handlers_;
    bool pending_ = false;
    bool showing_ = false;
    int initialisations_ = 0;
    int requests_ = 0;
    int shows_ = 0;
    int shows_refused_ = 0;
    std::string last_ad_unit_id_;
    bool last_show_when_loaded_ = false;
    // Loads still in flight when the service goes must not land on it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace wheelwright::sim
