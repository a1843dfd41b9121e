// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <vector>

#include "ads/advertising_service.h"
#include "ads/dismissal_handlers.h"

namespace wheelwright::android {

// The advertising service of the Android build: the platform's mobile ads SDK, reached through
// the Java helper org.wheelwright.app.InterstitialBridge. The helper runs every SDK call on the
// Android main thread and reports a close through a native method, which this service turns
// into a queued event on the application's thread.
class android_advertising_service final : public QObject, public advertising_service {
  public:
    android_advertising_service();
    ~android_advertising_service() override;

    void initialise(std::string_view ad_unit_id) override;
    void request_interstitial(std::string_view ad_unit_id, bool show_when_loaded) override;
    bool interstitial_ready() const override;
    void show_interstitial() override;
    void add_dismissal_handler(dismissal_handler handler) override;

    // Called on the application's thread for each close the helper reports.
    void notify_dismissal();

  private:
    dismissal_handlers handlers_;
};

}  // namespace wheelwright::android
