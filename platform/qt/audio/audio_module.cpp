// SPDX-License-Identifier: MIT
#include "platform/qt/audio/audio_module.h"

#include <QtGlobal>

#include "platform/qt/audio/audio_thread.h"

extern "C" Q_DECL_EXPORT wheelwright::qtquick::audio_output* wheelwright_open_audio() {
    return new wheelwright::qtquick::threaded_sound;
}
