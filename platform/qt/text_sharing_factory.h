// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "platform/text_sharing.h"

namespace wheelwright::qtquick {

// The system share sheet on Android; the clipboard on the desktop.
std::unique_ptr<text_sharing> make_text_sharing();

}  // namespace wheelwright::qtquick
