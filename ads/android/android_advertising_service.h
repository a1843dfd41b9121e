// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "ads/advertising_service.h"

namespace wheelwright::android {

// The advertising service of the Android build: the platform's mobile ads SDK, reached through
// the Java helper org.wheelwright.app.InterstitialBridge.
std::unique_ptr<advertising_service> make_advertising_service();

}  // namespace wheelwright::android
