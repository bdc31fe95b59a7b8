/*
 * Times ResCrc32 against a plain loop that looks up one table entry per byte, both over the same
 * mebibyte of random data, and requires at least three times the speed.
 */
#include "base/Digest.h"
#include "base/Random.h"
#include "support/Measure.h"

namespace vantor::bench {

VANTOR_BENCHMARK(DownloadChecksum) {
    Bytes data(1 << 20);
    for (std::uint8_t& byte : data)
        byte = static_cast<std::uint8_t>(RandomInt(0, 256));

    const auto byteWise = [&] {
        const std::array<std::uint32_t, 256>& table = GetResCrc32Table();
        std::uint32_t crc = kResCrc32Start;
        for (const std::uint8_t byte : data)
            crc = (crc >> 8) ^ table[(crc ^ byte) & 0xFF];
        // Without this the compiler could drop the loop, since nothing else reads crc.
        benchmark::DoNotOptimize(crc);
    };
    const auto sliced = [&] { benchmark::DoNotOptimize(ResCrc32(data)); };
    ReportAtLeast("speed of the checksum over the byte-wise loop", TimeRatio(byteWise, sliced), 3);
}

} // namespace vantor::bench
