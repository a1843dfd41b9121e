// SPDX-License-Identifier: MIT
#pragma once

#include "platform/platform.h"
#include "screens/lifecycle_steps.h"

namespace wheelwright {

// The application's own activation and deactivation handlers: keep the device awake while in
// front; in the background silence every sound and let the exit bar run down over 900 s, at
// the end of which the application ends itself. The bar's running animation is the countdown:
// there is no timer or flag beside it.
class app_lifecycle final : public lifecycle_steps {
  public:
    explicit app_lifecycle(platform& platform) : platform_(platform) {}

    app_lifecycle(const app_lifecycle&) = delete;
    app_lifecycle& operator=(const app_lifecycle&) = delete;

    // Registers each handler, held strongly, only where the application services have no
    // handler of its kind at all, so a later splash registers nothing again.
    void register_on_splash() override;

    void handleActivate(app_event& event);
    void handleDeactivate(app_event& event);
    void salir_de_aplicacion();

  private:
    displayed_object& barra_para_salir();

    platform& platform_;
};

}  // namespace wheelwright
