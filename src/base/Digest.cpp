#include "base/Digest.h"

#include "base/Encoding.h"

#include <nettle/md5.h>

namespace vantor {
namespace {

constexpr std::uint32_t kPolynomial = 0x04C11DB7;
constexpr std::size_t kSliceCount = 8;

/// Slice n holds the effect of a byte that is followed by n zero bytes. The step is linear, so the effects of eight
/// bytes can be looked up side by side and combined.
constexpr auto kSlices = [] {
    std::array<std::array<std::uint32_t, 256>, kSliceCount> slices{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t remainder = byte << 24;
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder << 1) ^ (remainder >> 31 ? kPolynomial : 0);
        slices[0][byte] = remainder;
    }
    for (std::size_t n = 1; n < kSliceCount; ++n)
        for (std::size_t byte = 0; byte < 256; ++byte)
            slices[n][byte] = (slices[n - 1][byte] >> 8) ^ slices[0][slices[n - 1][byte] & 0xFF];
    return slices;
}();

} // namespace

std::string Md5Hex(ByteView data) {
    md5_ctx state{};
    md5_init(&state);
    if (!data.empty())
        md5_update(&state, data.size(), data.data());
    std::array<std::uint8_t, MD5_DIGEST_SIZE> digest{};
    md5_digest(&state, digest.size(), digest.data());
    return ToHex(digest);
}

std::uint32_t ResCrc32(ByteView data, std::uint32_t crc) {
    for (; data.size() >= kSliceCount; data = data.subspan(kSliceCount)) {
        const std::uint32_t head = crc ^ (data[0] | data[1] << 8 | data[2] << 16 | std::uint32_t{data[3]} << 24);
        const std::uint32_t tail =
            kSlices[3][data[4]] ^ kSlices[2][data[5]] ^ kSlices[1][data[6]] ^ kSlices[0][data[7]];
        crc = (tail ^ kSlices[7][head & 0xFF] ^ kSlices[4][head >> 24]) ^
              (kSlices[6][head >> 8 & 0xFF] ^ kSlices[5][head >> 16 & 0xFF]);
    }
    for (const std::uint8_t byte : data)
        crc = (crc >> 8) ^ kSlices[0][(crc ^ byte) & 0xFF];
    return crc;
}

const std::array<std::uint32_t, 256>& GetResCrc32Table() {
    return kSlices[0];
}

} // namespace vantor
