/*
 * Converts bytes to hexadecimal or Base64 text and Base64 back to bytes, with each buffer sized
 * beforehand because Nettle writes through bare pointers.
 */
#include "base/Encoding.h"

#include <nettle/base16.h>
#include <nettle/base64.h>

namespace vantor {

std::string ToHex(ByteView bytes) {
    std::string text(BASE16_ENCODE_LENGTH(bytes.size()), '\0');
    base16_encode_update(text.data(), bytes.size(), bytes.data());
    return text;
}

std::string EncodeBase64(ByteView bytes) {
    // Every started group of 3 bytes takes 4 characters, so 4 bytes need 8.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    if (!bytes.empty())
        base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

std::optional<Bytes> DecodeBase64(std::string_view text) {
    base64_decode_ctx decoder{};
    base64_decode_init(&decoder);
    // An upper bound; padding and white space yield no bytes, so the result is cut to the reported
    // length.
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
    std::size_t length = bytes.size();
    if (!base64_decode_update(&decoder, &length, bytes.data(), text.size(), text.data()) ||
        !base64_decode_final(&decoder))
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace vantor
