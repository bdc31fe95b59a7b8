/*
 * Builds WAVE files in memory by nesting length-prefixed chunks, with the format chunk ahead of
 * the samples.
 */
#include "support/TestSounds.h"

#include <cmath>

namespace vantor::test {
namespace {

constexpr int kRate = 8000;

std::string LittleEndian(std::size_t value, int size) {
    // The lowest byte comes first: 8000 is 0x1F40, so in four bytes it becomes 40 1F 00 00.
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian(body.size(), 4) + body;
}

} // namespace

std::string MakeWavOf(std::string_view samples) {
    constexpr int kPcm = 1, kChannels = 1, kFrameSize = 1, kBits = 8;
    const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) + LittleEndian(kRate, 4) +
                               LittleEndian(kRate * kFrameSize, 4) + LittleEndian(kFrameSize, 2) +
                               LittleEndian(kBits, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", std::string(samples)));
}

std::string MakeWav(float seconds) {
    // Unsigned 8-bit silence is 128, and 0xC0 is 192, which is 64 of 128 steps above it. Half a
    // second gives 4000 samples.
    return MakeWavOf(std::string(std::lround(seconds * kRate), '\xC0'));
}

} // namespace vantor::test
