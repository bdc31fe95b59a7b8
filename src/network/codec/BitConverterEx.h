/*
 * Turns a number into its bytes and back with std::bit_cast, and reverses them where the requested
 * byte order is not the machine's own.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace vantor {

/// Numbers to and from their bytes, without allocating.
struct BitConverterEx {
    template <class Number>
    using BytesOf = std::array<std::uint8_t, sizeof(Number)>;

    template <std::endian Order, class Number>
    static BytesOf<Number> GetBytes(Number value) {
        return Reorder<Order>(std::bit_cast<BytesOf<Number>>(value));
    }

    template <std::endian Order, class Number>
    static Number FromBytes(BytesOf<Number> bytes) {
        return std::bit_cast<Number>(Reorder<Order>(bytes));
    }

private:
    template <std::endian Order, class Array>
    static Array Reorder(Array bytes) {
        // Reversing undoes itself, so one step serves both directions. On a little-endian machine
        // 0x0102 lies in memory as 02 01, and asking for big-endian gives 01 02.
        if constexpr (Order != std::endian::native)
            std::reverse(bytes.begin(), bytes.end());
        return bytes;
    }
};

} // namespace vantor
