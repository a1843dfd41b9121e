// SPDX-License-Identifier: MIT
#include "ads/android/bridged_advertising_service.h"

namespace wheelwright::android {

bridged_advertising_service::bridged_advertising_service(
    std::unique_ptr<interstitial_bridge> bridge)
    : bridge_(std::move(bridge)) {
    bridge_->attach(reinterpret_cast<std::intptr_t>(this));
}

bridged_advertising_service::~bridged_advertising_service() {
    bridge_->detach();
}

void bridged_advertising_service::initialise(std::string_view) {
    bridge_->initialise();
}

// The SDK never shows on load by itself, so show_when_loaded has nothing to switch.
void bridged_advertising_service::request_interstitial(std::string_view ad_unit_id, bool) {
    bridge_->request(ad_unit_id);
}

bool bridged_advertising_service::interstitial_ready() const {
    return !showing_ && bridge_->ready();
}

void bridged_advertising_service::show_interstitial() {
    if (!interstitial_ready()) return;
    showing_ = ++shows_;
    bridge_->show(*showing_);
}

void bridged_advertising_service::add_dismissal_handler(dismissal_handler handler) {
    handlers_.add(std::move(handler));
}

// The handle is alive here: the helper reports only while attached, under the lock detach()
// waits for. A post still queued when the service goes is discarded with it.
void bridged_advertising_service::report_dismissal(std::intptr_t handle, std::int64_t token) {
    // The handle is the address the helper was given when it was attached.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    auto* service = reinterpret_cast<bridged_advertising_service*>(handle);
    QMetaObject::invokeMethod(
        service, [service, token] { service->dismissed(token); }, Qt::QueuedConnection);
}

void bridged_advertising_service::dismissed(std::int64_t token) {
    if (showing_ != token) return;
    showing_.reset();
    handlers_.notify();
}

}  // namespace wheelwright::android
