/*
 * Checks the DES cipher, the MD5 and CRC digests and Base64 against known results, and then at
 * their edges: every padding length, malformed input, and data handed over in two parts.
 */
#include "base/Cipher.h"

#include "base/Digest.h"
#include "base/Encoding.h"
#include "base/Error.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

// The example of FIPS 81.
constexpr std::string_view kKey = "\x01\x23\x45\x67\x89\xab\xcd\xef";
constexpr std::string_view kIv = "\x12\x34\x56\x78\x90\xab\xcd\xef";
constexpr std::string_view kPlain = "Now is the time for all ";

TEST(Cipher, MatchesThePublishedVectorAndPadsEveryLength) {
    const Bytes enciphered = EncryptDesCbc(AsBytes(kPlain), kKey, kIv);
    // The 24 bytes of the example fill three blocks, or 48 hex digits. Padding adds a fourth
    // block, which the example does not have.
    EXPECT_EQ(ToHex(enciphered).substr(0, 48), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");

    for (std::size_t length = 0; length <= 16; ++length) {
        const Bytes padded = EncryptDesCbc(AsBytes(kPlain).first(length), kKey, kIv);
        // Padding adds 1 to 8 bytes, so a full block gets another: 7 bytes become 8, and 8 become
        // 16.
        EXPECT_EQ(padded.size(), length / 8 * 8 + 8);
        EXPECT_EQ(AsText(DecryptDesCbc(padded, kKey, kIv)), kPlain.substr(0, length));
    }
}

TEST(Cipher, RefusesBadKeysLengthsAndPadding) {
    EXPECT_THROW(EncryptDesCbc({}, "short", kIv), Error);
    EXPECT_THROW(EncryptDesCbc({}, kKey, "far too long"), Error);
    EXPECT_THROW(DecryptDesCbc({}, kKey, kIv), Error);
    EXPECT_THROW(DecryptDesCbc(Bytes(9), kKey, kIv), Error);
    using namespace std::string_view_literals;
    // Cutting off the block that encryption adds leaves each text's own end to be read as padding.
    // Its last byte is the count: 0 and 9 are out of range, and 3 does not match the 2 before it.
    for (const std::string_view block : {"1234567\0"sv, "1234567\x09"sv, "12345\2\3\3"sv}) {
        const Bytes enciphered = EncryptDesCbc(AsBytes(block), kKey, kIv);
        EXPECT_THROW(DecryptDesCbc(ByteView(enciphered).first(8), kKey, kIv), Error);
    }
}

TEST(Digest, Md5MatchesRfc1321) {
    EXPECT_EQ(Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex(AsBytes("message digest")), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Digest, ChecksumIsTheSameHoweverTheDataIsCut) {
    EXPECT_EQ(ResCrc32(AsBytes("123456789")), 0x8152A388);

    Bytes data(300);
    std::uint32_t byteWise = kResCrc32Start;
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<std::uint8_t>(i * 167);
        // One table step per byte is the plain form of the checksum, used as the reference for
        // ResCrc32.
        byteWise = (byteWise >> 8) ^ GetResCrc32Table()[(byteWise ^ data[i]) & 0xFF];
    }
    // The first part's checksum is the start value for the second, which begins at 18 different
    // offsets, one of them with an empty first part.
    for (std::size_t cut = 0; cut <= 17; ++cut)
        EXPECT_EQ(ResCrc32(ByteView(data).subspan(cut), ResCrc32(ByteView(data).first(cut))), byteWise);
}

TEST(Encoding, Base64MatchesRfc4648) {
    for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(EncodeBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(DecodeBase64(encoded), ToBytes(plain));
    }
    EXPECT_EQ(DecodeBase64("Zm9v\r\nYmFy "), ToBytes("foobar"));
    // In turn: missing padding, a character outside the alphabet, and data after the padding. Line
    // breaks and spaces, as above, are skipped.
    for (const char* invalid : {"Zg", "Z*==", "Zg==Zg=="})
        EXPECT_FALSE(DecodeBase64(invalid)) << invalid;
}

} // namespace
} // namespace vantor
