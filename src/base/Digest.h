#pragma once

#include "base/Bytes.h"

#include <array>
#include <string>

namespace vantor {

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(ByteView data);

inline constexpr std::uint32_t kResCrc32Start = 0xFFFFFFFF;

/// The checksum of downloaded files; pass the last result as `crc` to go on with further data.
///
/// It pairs the most-significant-bit-first table of CRC-32 with the update rule of the reflected form, and does not
/// invert the result, so no library computes it. Published file lists depend on these values.
std::uint32_t ResCrc32(ByteView data, std::uint32_t crc = kResCrc32Start);

/// The table of the checksum's step for one byte.
const std::array<std::uint32_t, 256>& GetResCrc32Table();

} // namespace vantor
