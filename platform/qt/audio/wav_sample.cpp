// SPDX-License-Identifier: MIT
#include "platform/qt/audio/wav_sample.h"

#include <QFile>
#include <QtEndian>
#include <stdexcept>

namespace wheelwright::qtquick {

namespace {

// Turns a RIFF file held in memory into a playable sample. read_wav loads all the bytes and checks
// the twelve-byte header, then each_chunk walks the chunks and hands each id, body offset and size
// to a lambda that fills in the format and the frames. u16 and u32 do no bounds check, so the
// offsets passed to them must already be known to lie inside the bytes.
struct riff_reader {
    QByteArray bytes;

    std::uint32_t u32(qsizetype at) const {
        return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
    }
    std::uint16_t u16(qsizetype at) const {
        return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
    }
    // The chunks after the header, each an id, a size and its body (padded to even length).
    template <typename Visit>
    void each_chunk(Visit visit) const {
        for (qsizetype at = 12; at + 8 <= bytes.size();) {
            const qsizetype size = u32(at + 4);
            // A chunk that claims more than the bytes left ends the walk quietly, so a file whose
            // only data chunk is cut short is refused below as holding no sound.
            if (size > bytes.size() - at - 8) return;
            visit(bytes.mid(at, 4), at + 8, size);
            // A 5-byte body moves on by 8 + 5 + 1 = 14 bytes.
            at += 8 + size + (size & 1);
        }
    }
};

[[noreturn]] void refuse(const QString& path, const char* why) {
    throw std::runtime_error(path.toStdString() + ": " + why);
}

}  // namespace

wav_sample read_wav(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) refuse(path, "cannot be read");
    const riff_reader riff{file.readAll()};
    if (riff.bytes.size() < 12 || !riff.bytes.startsWith("RIFF") || riff.bytes.mid(8, 4) != "WAVE")
        refuse(path, "is not a WAV file");

    wav_sample sample;
    bool have_format = false;
    riff.each_chunk([&](const QByteArray& id, qsizetype body, qsizetype size) {
        if (id == "fmt " && size >= 16) {
            const bool pcm16 = riff.u16(body) == 1 && riff.u16(body + 14) == 16;
            if (!pcm16) refuse(path, "holds no 16-bit PCM");
            sample.format.setSampleFormat(QAudioFormat::Int16);
            sample.format.setChannelCount(riff.u16(body + 2));
            sample.format.setSampleRate(static_cast<int>(riff.u32(body + 4)));
            have_format = true;
        } else if (id == "data") {
            sample.frames = riff.bytes.mid(body, size);
        }
    });
    // Judged after the walk, so the order of the chunks does not matter here.
    if (!have_format || sample.frames.isEmpty() || !sample.format.isValid())
        refuse(path, "holds no sound");
    return sample;
}

}  // namespace wheelwright::qtquick
