// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/handler_list.h"

namespace wheelwright {

// The application coming to the front (activation) or leaving it (deactivation).
enum class app_event_kind { activate, deactivate };
struct app_event {
    app_event_kind kind;
};

class app_services {
  public:
    virtual ~app_services() = default;

    // Any handler of that kind, whoever registered it.
    virtual bool has_handler(app_event_kind kind) const = 0;
    virtual void add_handler(app_event_kind kind, handler_id id,
                             handler_list<app_event>::handler handler,
                             holding how = holding::strong,
                             std::shared_ptr<const void> owner = {}) = 0;

    virtual void keep_awake() = 0;

    // Ends the run as a normal exit; nothing is delivered to the application afterwards.
    virtual void exit() = 0;

    // "ARM" for any ARM processor, 32 or 64 bit; the platform's own name otherwise.
    virtual std::string processor_architecture() const = 0;
};

// The architecture text for a processor name as the platform spells it ("arm64", "x86_64").
std::string architecture_text(std::string_view platform_name);

}  // namespace wheelwright
