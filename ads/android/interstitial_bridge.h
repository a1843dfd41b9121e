// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace wheelwright::android {

// The Java helper that serves interstitials on Android, as the C++ side sees it. Every call
// returns at once; the helper does the work on the Android main thread. Between attach() and
// the return of detach(), the helper reports each shown advert's end (closed, or failed to
// show) with bridged_advertising_service::report_dismissal(handle, token), the token being the
// one show() was given; it holds the lock that detach() takes while it reports, so no report
// is under way once detach() has returned, and none comes after.
class interstitial_bridge {
  public:
    virtual ~interstitial_bridge() = default;

    virtual void attach(std::intptr_t handle) = 0;
    virtual void detach() = 0;

    virtual void initialise() = 0;
    // A request while one is loading or pending leaves that one in place.
    virtual void request(std::string_view ad_unit_id) = 0;
    // Yes while a loaded advert is pending and no show of it has been asked for.
    virtual bool ready() const = 0;
    virtual void show(std::int64_t token) = 0;
};

}  // namespace wheelwright::android
