#pragma once

#include "base/Bytes.h"
#include "binding/LuaRef.h"
#include "network/codec/BitConverterEx.h"

namespace vantor {

/// The buffer in which scripts build and take apart message bodies: a store of bytes and one position.
///
/// Outgoing bodies are little-endian and incoming ones big-endian, so a number that is written and read back comes
/// out reversed. Failures throw Error. Main thread only.
class ByteArray {
public:
    /// Empty, and growing with every write past its end.
    ByteArray() = default;
    /// Over bytes of a fixed size, which writes change in place. `owner` is the script value that holds them, if any.
    explicit ByteArray(std::span<std::uint8_t> bytes, binding::LuaRef owner = {})
        : mStore(bytes), mOwner(std::move(owner)), mGrows(false) {}
    ByteArray(const ByteArray&) = delete;
    ByteArray& operator=(const ByteArray&) = delete;

    template <class Number>
    void Write(Number value) {
        WriteRawBytes(BitConverterEx::GetBytes<std::endian::little>(value));
    }
    void WriteBoolean(bool value) { Write<std::uint8_t>(value); }
    /// Rounds to single precision; unlike a float argument from a script, infinities and NaN stay what they are.
    void WriteFloat(double value) { Write(static_cast<float>(value)); }
    /// The 16-bit length before a block or a list.
    void WriteCount(std::size_t count);
    /// With their length before them.
    void WriteBytes(ByteView bytes);
    void WriteUTF(std::string_view text) { WriteBytes(AsBytes(text)); }
    void WriteRawBytes(ByteView bytes);

    /// Bytes that are missing count as zero, except that a lone byte at the end reads as 0xFF.
    template <class Number>
    Number Read() {
        BitConverterEx::BytesOf<Number> bytes{sizeof(Number) == 1 ? 0xFF : 0};
        ReadInto(bytes);
        return BitConverterEx::FromBytes<std::endian::big, Number>(bytes);
    }
    bool ReadBoolean() { return Read<std::uint8_t>() == 1; }
    Bytes ReadBytes();
    /// Malformed sequences become U+FFFD.
    std::string ReadUTF();

    /// Everything stored, also beyond the position.
    Bytes Data() const;
    /// For scripts: the bytes up to the position, at the start of a 2048-byte array that every call reuses.
    static int GetData(lua_State* lua);
    int GetDataLength() const { return static_cast<int>(mPosition); }
    /// The low 16 bits of the store's length.
    std::uint16_t Length() const { return static_cast<std::uint16_t>(GetStore().size()); }

    /// Goes back to the start and keeps the bytes.
    void Clear() { mPosition = 0; }
    /// Releases the store; reading and writing fail from then on.
    void Dispose();

    /// For scripts: ByteArray(), or ByteArray(bytes), where a string is copied and an Engine.Bytes shared.
    static int Construct(lua_State* lua);

private:
    std::span<std::uint8_t> GetStore() const;
    /// Fills as much of `bytes` as there is left.
    void ReadInto(std::span<std::uint8_t> bytes);

    /// The stored bytes: the start of mOwnBytes, or the inside of mOwner.
    std::span<std::uint8_t> mStore;
    Bytes mOwnBytes;
    binding::LuaRef mOwner;
    binding::LuaRef mDataArray;
    std::size_t mPosition = 0;
    bool mGrows = true;
    bool mDisposed = false;
};

} // namespace vantor
