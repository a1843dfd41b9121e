// SPDX-License-Identifier: MIT
// Writes the click sample "cling": 70 ms of two bright partials that die away fast, over a
// short tick of noise, as 16-bit mono PCM at 44.1 kHz. Usage: make-cling OUTPUT.wav
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>
#include <vector>

namespace {

constexpr int sample_rate = 44100;
constexpr double seconds = 0.07;

struct partial {
    double hertz;
    double level;
    double decay_seconds;
};
constexpr partial partials[] = {
    {2960.0, 0.42, 0.018}, {4730.0, 0.22, 0.011}, {7410.0, 0.08, 0.006}};
constexpr double tick_seconds = 0.002;
constexpr double tick_level = 0.25;

std::vector<std::int16_t> synthesise() {
    const int count = static_cast<int>(seconds * sample_rate);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    std::uint32_t noise = 0x9e3779b9u;  // a fixed seed: the same file on every build
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sample_rate;
        double value = 0;
        for (const partial& p : partials)
            value += p.level * std::exp(-t / p.decay_seconds) *
                     std::sin(2 * std::numbers::pi * p.hertz * t);
        if (t < tick_seconds) {
            noise = noise * 1664525u + 1013904223u;
            value += tick_level * (1 - t / tick_seconds) *
                     (static_cast<double>(noise >> 8) / (1 << 23) - 1);
        }
        const double fade_out = std::min(1.0, (seconds - t) / 0.005);  // no click at the cut
        samples[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(std::lround(std::clamp(value * fade_out, -1.0, 1.0) * 32767));
    }
    return samples;
}

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-cling OUTPUT.wav\n";
        return 2;
    }
    const std::vector<std::int16_t> samples = synthesise();
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(argv[1], std::ios::binary);
    out.write("RIFF", 4);
    put(out, 36 + data_bytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);  // format chunk size
    put(out, 1, 2);   // PCM
    put(out, 1, 2);   // mono
    put(out, sample_rate, 4);
    put(out, sample_rate * 2, 4);  // bytes per second
    put(out, 2, 2);                // bytes per frame
    put(out, 16, 2);               // bits per sample
    out.write("data", 4);
    put(out, data_bytes, 4);
    for (const std::int16_t s : samples)
        put(out, static_cast<std::uint16_t>(s), 2);
    if (!out) {
        std::cerr << argv[1] << ": cannot write\n";
        return 1;
    }
    return 0;
}
