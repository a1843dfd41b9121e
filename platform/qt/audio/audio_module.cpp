// SPDX-License-Identifier: MIT
#include "platform/qt/audio/audio_module.h"

#include <QtGlobal>

#include "platform/qt/audio/sink_sound.h"

extern "C" Q_DECL_EXPORT wheelwright::sound_output* wheelwright_open_audio() {
    return new wheelwright::qtquick::sink_sound;
}
