// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>

#include "ads/advertising_service.h"
#include "ads/android/interstitial_bridge.h"
#include "ads/dismissal_handlers.h"

namespace wheelwright::android {

// The advertising service over the Java helper, on the application's thread. Each show gets a
// token of its own, and the helper's report of its end comes back with that token; the report
// only posts to this thread, where the token is checked, so a stray or repeated report does
// nothing. One show at a time: once asked for, no advert is ready until the shown one has
// ended, so two quick entries of the results screen show one advert.
class bridged_advertising_service final : public QObject, public advertising_service {
  public:
    explicit bridged_advertising_service(std::unique_ptr<interstitial_bridge> bridge);
    // Detaches first: once the helper has let go, no report can reach the service.
    ~bridged_advertising_service() override;

    void initialise(std::string_view ad_unit_id) override;
    void request_interstitial(std::string_view ad_unit_id, bool show_when_loaded) override;
    bool interstitial_ready() const override;
    void show_interstitial() override;
    void add_dismissal_handler(dismissal_handler handler) override;

    // From any thread, for the helper: the end of the show that was given `token`.
    static void report_dismissal(std::intptr_t handle, std::int64_t token);

  private:
    void dismissed(std::int64_t token);

    std::unique_ptr<interstitial_bridge> bridge_;
    dismissal_handlers handlers_;
    std::int64_t shows_ = 0;
    std::optional<std::int64_t> showing_;
};

}  // namespace wheelwright::android
