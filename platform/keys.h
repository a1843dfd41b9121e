// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "platform/handler_list.h"

namespace wheelwright {

// The keys the application tells apart; every other key is `other`.
enum class key { back, menu, other };

// One key going down, anywhere in the application.
class key_event {
  public:
    explicit key_event(key which) : which_(which) {}

    key which() const { return which_; }

    // Keeps the platform from doing what it would do with the key: close the app on Back.
    void prevent_default() { default_prevented_ = true; }
    bool default_prevented() const { return default_prevented_; }

  private:
    key which_;
    bool default_prevented_ = false;
};

class key_input {
  public:
    virtual ~key_input() = default;

    // Application-wide key-down, whichever control has the focus. A second registration of the
    // same id is ignored.
    virtual void add_key_down_handler(handler_id id, handler_list<key_event>::handler handler,
                                      holding how = holding::strong,
                                      std::shared_ptr<const void> owner = {}) = 0;
};

}  // namespace wheelwright
