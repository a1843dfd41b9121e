// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "platform/platform.h"
#include "screens/flow_state.h"

namespace wheelwright {

// The name of the stored click sample, made by app/sound/make_cling.cpp.
inline constexpr std::string_view cling = "cling";

// The title screen starts every visit to the selectors afresh, and bp leads on to them.
class title_screen {
  public:
    title_screen(platform& platform, flow_state& state);

    void enter();

    void bpClick(const press_event&);

  private:
    platform& platform_;
    flow_state& state_;
};

}  // namespace wheelwright
