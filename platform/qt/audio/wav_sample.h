// SPDX-License-Identifier: MIT
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

namespace wheelwright::qtquick {

// A stored sample, whole, in memory: the frames exactly as the file holds them.
struct wav_sample {
    QAudioFormat format;
    QByteArray frames;
};

// Reads a WAV file of 16-bit PCM (a file or a resource path). Throws std::runtime_error for a
// file that is missing or of another kind: the samples ship inside the program, so either is a
// broken build.
wav_sample read_wav(const QString& path);

}  // namespace wheelwright::qtquick
