// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace wheelwright {

// What became of a text handed over for sharing.
enum class share_outcome {
    copied_to_clipboard,  // the desktop: the player pastes it where they like, and must be told
    share_sheet_opened,   // a phone: the system's share sheet is up and speaks for itself
};

// Hands a text to the device for the player to take away. The application neither writes it to
// a file nor sends it anywhere itself.
class text_sharing {
  public:
    virtual ~text_sharing() = default;
    virtual share_outcome share(std::string_view text) = 0;
};

}  // namespace wheelwright
