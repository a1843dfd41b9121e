// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/text_sharing.h"

namespace wheelwright::sim {

// Keeps every text handed over, and answers as the device it stands for would: a desktop that
// copies to its clipboard, or a phone that opens its share sheet.
class sim_sharing final : public text_sharing {
  public:
    share_outcome share(std::string_view text) override {
        shared_.emplace_back(text);
        return outcome_;
    }

    void act_as(share_outcome outcome) { outcome_ = outcome; }
    const std::vector<std::string>& shared() const { return shared_; }

  private:
    share_outcome outcome_ = share_outcome::copied_to_clipboard;
    std::vector<std::string> shared_;
};

}  // namespace wheelwright::sim
