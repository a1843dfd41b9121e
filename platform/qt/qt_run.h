// SPDX-License-Identifier: MIT
#pragma once

namespace wheelwright::qtquick {

// Shared by the parts of the Qt platform: once the application has asked to end, no part
// delivers anything more to it while the event loop winds down.
struct qt_run {
    bool exited = false;
};

}  // namespace wheelwright::qtquick
