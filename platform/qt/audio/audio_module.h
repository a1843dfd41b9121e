// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/audio/audio_output.h"

// The entry of the audio module, a library that the program loads when it makes its first
// sound instance, so that Qt Multimedia and the audio libraries under it are not loaded with
// the program. The caller owns what it returns.
extern "C" {
using wheelwright_open_audio_fn = wheelwright::qtquick::audio_output*();
wheelwright::qtquick::audio_output* wheelwright_open_audio();
}

namespace wheelwright::qtquick {
inline constexpr const char* audio_module_entry = "wheelwright_open_audio";
}
