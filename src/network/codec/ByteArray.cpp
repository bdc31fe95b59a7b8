/*
 * Moves one position through a span of bytes that lies either in the array's own storage or in
 * memory kept alive by its owner. Writing ends in WriteRawBytes and reading in ReadInto; both
 * fetch the span through GetStore, which is where a disposed array throws. Reading and writing
 * share the position, so Clear has to come between filling an array and reading it back.
 */
#include "network/codec/ByteArray.h"

#include "base/Text.h"
#include "binding/Convert.h"

#include <cstring>

namespace vantor {
namespace {

constexpr std::size_t kDataArraySize = 2048;

} // namespace

int ByteArray::Construct(lua_State* lua) {
    binding::StackGuard stack(lua);
    if (lua_gettop(lua) == 0) {
        binding::Push(lua, std::make_shared<ByteArray>());
    } else if (const auto shared = binding::ToBytesView(lua, 1)) {
        binding::Push(lua, std::make_shared<ByteArray>(*shared, binding::LuaRef(lua, 1)));
    } else {
        // A Lua string is immutable, so writes go to a copy, which keeps the size it was given.
        const auto array = std::make_shared<ByteArray>();
        array->mOwnBytes = binding::Read<Bytes>(lua, 1);
        array->mStore = array->mOwnBytes;
        array->mGrows = false;
        binding::Push(lua, array);
    }
    return stack.Returns(1);
}

std::span<std::uint8_t> ByteArray::GetStore() const {
    if (mDisposed)
        throw Error("the ByteArray has been disposed of");
    return mStore;
}

void ByteArray::WriteCount(std::size_t count) {
    if (count > 0xFFFF)
        throw Error("a length of {} does not fit in 16 bits", count);
    Write(static_cast<std::uint16_t>(count));
}

void ByteArray::WriteBytes(ByteView bytes) {
    WriteCount(bytes.size());
    WriteRawBytes(bytes);
}

void ByteArray::WriteRawBytes(ByteView bytes) {
    const std::size_t end = mPosition + bytes.size();
    if (end > GetStore().size()) {
        if (!mGrows)
            throw Error("cannot write past the end of a ByteArray made over {} given bytes", mStore.size());
        // The store ends where writing has reached, while mOwnBytes may be longer: a first write
        // of 4 bytes allocates 256 and makes the store 4 long. Resizing can move the bytes, so the
        // span is made anew. After Clear, a shorter write does not come here and leaves the store
        // its old length.
        if (end > mOwnBytes.size())
            mOwnBytes.resize(std::max({end, 2 * mOwnBytes.size(), std::size_t{256}}));
        mStore = std::span(mOwnBytes).first(end);
    }
    if (!bytes.empty())
        std::memmove(mStore.data() + mPosition, bytes.data(), bytes.size()); // A script may pass the store itself.
    mPosition = end;
}

void ByteArray::ReadInto(std::span<std::uint8_t> bytes) {
    // The position never exceeds the store's size, so the subtraction cannot wrap. With a single
    // byte 0x12 left, a 16-bit Read sees 12 00 and returns 0x1200.
    const std::size_t count = std::min(bytes.size(), GetStore().size() - mPosition);
    std::copy_n(mStore.begin() + mPosition, count, bytes.begin());
    mPosition += count;
}

Bytes ByteArray::ReadBytes() {
    Bytes block(Read<std::uint16_t>());
    ReadInto(block);
    return block;
}

std::string ByteArray::ReadUTF() {
    return EncodeUtf8(DecodeUtf8(AsText(ReadBytes())));
}

Bytes ByteArray::Data() const {
    const ByteView store = GetStore();
    return {store.begin(), store.end()};
}

int ByteArray::GetData(lua_State* lua) {
    binding::StackGuard stack(lua);
    ByteArray& self = binding::Read<ByteArray>(lua, 1);
    self.mDataArray.Push(lua);
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        binding::PushBytes(lua, std::array<std::uint8_t, kDataArraySize>{});
        self.mDataArray = binding::LuaRef(lua, -1);
    }
    // Just the bytes up to the position are refreshed; what an earlier call left behind them
    // stays, so a script also needs GetDataLength.
    const ByteView written = self.GetStore().first(self.mPosition);
    if (written.size() > kDataArraySize)
        throw Error("GetData holds {} bytes, but {} were written", kDataArraySize, written.size());
    std::copy(written.begin(), written.end(), binding::ToBytesView(lua, -1)->begin());
    return stack.Returns(1);
}

void ByteArray::Dispose() {
    mDisposed = true;
    mPosition = 0;
    mStore = {};
    mOwnBytes = Bytes();
    mOwner = {};
}

} // namespace vantor
