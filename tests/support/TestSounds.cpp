#include "support/TestSounds.h"

#include <cmath>

namespace vantor::test {
namespace {

std::string LittleEndian(std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian(body.size(), 4) + body;
}

} // namespace

std::string MakeWav(float seconds) {
    constexpr int kPcm = 1, kChannels = 1, kRate = 8000, kFrameSize = 1, kBits = 8;
    const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) + LittleEndian(kRate, 4) +
                               LittleEndian(kRate * kFrameSize, 4) + LittleEndian(kFrameSize, 2) +
                               LittleEndian(kBits, 2);
    const std::string samples(std::lround(seconds * kRate), '\xC0');
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

} // namespace vantor::test
