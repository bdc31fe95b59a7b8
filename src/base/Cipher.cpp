/*
 * Enciphers and deciphers whole buffers with Nettle's DES and CBC routines. These take only full
 * blocks, so the padding is added and checked here. Each call builds its own DesCbc, whose chain
 * the CBC routines overwrite as they go, so one object serves a single message.
 */
#include "base/Cipher.h"

#include "base/Error.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>

namespace vantor {
namespace {

constexpr std::size_t kBlockSize = DES_BLOCK_SIZE;

struct DesCbc {
    DesCbc(std::string_view key, std::string_view iv) {
        // Must come first: des_set_key takes no length and reads 8 bytes.
        if (key.size() != DES_KEY_SIZE || iv.size() != kBlockSize)
            throw Error("the cipher's key and initialisation vector must have 8 bytes each");
        // The result only flags a weak key, which works like any other.
        des_set_key(&schedule, AsBytes(key).data());
        std::copy(iv.begin(), iv.end(), chain);
    }

    des_ctx schedule{};
    std::uint8_t chain[kBlockSize] = {};
};

// Nettle's CBC routines call the cipher with an untyped context. This wrapper has exactly that
// signature, which avoids calling a DES function through a pointer of the wrong type.
template <auto Operation>
void RunBlocks(const void* schedule, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
    Operation(static_cast<const des_ctx*>(schedule), length, to, from);
}

} // namespace

Bytes EncryptDesCbc(ByteView plain, std::string_view key, std::string_view iv) {
    DesCbc cipher(key, iv);
    // From 1 to 8, never 0: 13 bytes get 3 more, and 16 get a whole block of 8. Decryption can
    // therefore always read the padding from the last byte.
    const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
    Bytes data(plain.size() + padding, static_cast<std::uint8_t>(padding));
    std::copy(plain.begin(), plain.end(), data.begin());
    cbc_encrypt(&cipher.schedule, RunBlocks<des_encrypt>, kBlockSize, cipher.chain, data.size(), data.data(),
                data.data());
    return data;
}

Bytes DecryptDesCbc(ByteView enciphered, std::string_view key, std::string_view iv) {
    DesCbc cipher(key, iv);
    // Refusing empty input also guarantees that data.back() below exists.
    if (enciphered.empty() || enciphered.size() % kBlockSize != 0)
        throw Error("cannot decipher {} bytes: the length must be a multiple of 8", enciphered.size());
    Bytes data(enciphered.size());
    cbc_decrypt(&cipher.schedule, RunBlocks<des_decrypt>, kBlockSize, cipher.chain, data.size(), data.data(),
                enciphered.data());

    const std::uint8_t padding = data.back();
    // The range is tested before the count, so that the count stays inside the last block. A final
    // byte of 3 needs three bytes of value 3 at the end.
    if (padding == 0 || padding > kBlockSize || std::count(data.end() - padding, data.end(), padding) != padding)
        throw Error("cannot decipher the data: it is damaged, or the key is wrong");
    data.resize(data.size() - padding);
    return data;
}

} // namespace vantor
