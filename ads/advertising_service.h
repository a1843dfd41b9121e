// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

namespace wheelwright {

// The close of a shown interstitial, as the advertising service reports it.
struct dismissal_event {};

// The interstitial advertising service of the device. The application only calls it: it reads
// no result but "ready", and relies on every call returning at once.
class advertising_service {
  public:
    using dismissal_handler = std::function<void(const dismissal_event&)>;

    virtual ~advertising_service() = default;

    // Afterwards interstitials can be requested; called again on every showing of the splash.
    virtual void initialise(std::string_view ad_unit_id) = 0;

    // Starts loading one; once loaded it waits as the pending interstitial, shown only on
    // request when show_when_loaded is off.
    virtual void request_interstitial(std::string_view ad_unit_id, bool show_when_loaded) = 0;

    // Yes only while a loaded interstitial is pending.
    virtual bool interstitial_ready() const = 0;

    // Covers the application with the pending interstitial until the user closes it, without
    // waiting for the close; none is ready again until another request has loaded.
    virtual void show_interstitial() = 0;

    // Called once on the application's thread each time the user closes a shown interstitial.
    virtual void add_dismissal_handler(dismissal_handler handler) = 0;
};

}  // namespace wheelwright
