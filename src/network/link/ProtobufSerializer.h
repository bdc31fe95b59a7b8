#pragma once

#include "base/Bytes.h"

namespace vantor {

/// The two message bodies that the client builds by itself. Each is a single protocol-buffers varint field.
class ProtobufSerializer {
public:
    /// The heartbeat: field 1, Unix time in seconds.
    static Bytes Serialize(std::uint64_t timeStamp) { return VarintField(1, timeStamp); }
    /// The game identifier: field 2.
    static Bytes SerializeGameId(std::uint32_t gameId) { return VarintField(2, gameId); }

private:
    static Bytes VarintField(std::uint8_t field, std::uint64_t value) {
        Bytes body{static_cast<std::uint8_t>(field << 3)};
        for (; value > 127; value >>= 7)
            body.push_back(static_cast<std::uint8_t>(value | 128));
        body.push_back(static_cast<std::uint8_t>(value));
        return body;
    }
};

} // namespace vantor
