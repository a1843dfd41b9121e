// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "ads/advertising_service.h"

namespace wheelwright {

// The handlers an advertising service calls when the user closes a shown interstitial, each
// once per close, in the order they were added.
class dismissal_handlers {
  public:
    void add(advertising_service::dismissal_handler handler) {
        handlers_.push_back(std::move(handler));
    }

    // A handler may add another; that one waits for the next close.
    void notify() const {
        const auto handlers = handlers_;
        for (const auto& handler : handlers)
            handler(dismissal_event{});
    }

    std::size_t size() const { return handlers_.size(); }

  private:
    std::vector<advertising_service::dismissal_handler> handlers_;
};

}  // namespace wheelwright
