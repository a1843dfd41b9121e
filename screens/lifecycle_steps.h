// SPDX-License-Identifier: MIT
#pragma once

namespace wheelwright {

// What the application lifecycle does on the screens' behalf: on each showing of the splash
// screen, the registration of the activation and deactivation handlers.
class lifecycle_steps {
  public:
    virtual ~lifecycle_steps() = default;
    virtual void register_on_splash() = 0;
};

}  // namespace wheelwright
