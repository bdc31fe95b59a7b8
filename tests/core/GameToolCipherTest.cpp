/*
 * Pins GameTool's ciphers, digests, signed addresses and checksums to fixed results that other
 * programs must agree on. The secret and the checksum table are static state, so the order of the
 * steps within a test matters.
 */
#include "base/Digest.h"
#include "base/Error.h"
#include "core/GameTool.h"
#include "core/config/GameConfig.h"
#include "core/tools/MD5Hash.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vantor {
namespace {

TEST(GameToolCipher, DeciphersBase64FromAnotherTool) {
    EXPECT_EQ(GameTool::Decrypt("eyDLzKgFpAbaErUvM3FPSw==", "key12345", "iv-67890"), R"({"FPS":"60"})");
    EXPECT_FALSE(GameTool::Decrypt("not*base64", "key12345", "iv-67890"));
}

TEST(GameToolCipher, OnlyTheAsciiDigestReplacesOtherCharacters) {
    // The one Chinese character becomes a single question mark, not one for each of its UTF-8
    // bytes.
    EXPECT_EQ(GameTool::GetMD5("a你b"), GameTool::GetMD5FromUtf8("a?b"));
    std::istringstream stream("你好");
    EXPECT_TRUE(MD5Hash::Verify(stream, "7ECA689F0D3389D9DEA66AE112E5CFD7"));
    EXPECT_TRUE(MD5Hash::Verify("你好", GameTool::GetMD5FromUtf8("你好")));
}

TEST(GameToolCipher, SignsThePairsInDictionaryOrderWithTheServersSecret) {
    GameConfig::SetServerConfig("secret_key", "secret");
    EXPECT_EQ(GameTool::GetHttpSecretKey(), "secret");
    // Until this flag is set the secret follows the configuration; afterwards the value already
    // read is kept, so "later" is ignored.
    GameTool::mIsInitSecret = true;
    GameConfig::SetServerConfig("secret_key", "later");
    EXPECT_EQ(GameTool::GetHttpSecretKey(), "secret");

    // Case is ignored at first, which puts B between a1 and c, and the values go in unescaped.
    EXPECT_EQ(GameTool::CalculateGetUrl("root", {{"B", "2"}, {"a", "1"}, {"c", "你"}, {"a1", "x y"}, {"_z", "0"}}),
              "root?_z=0&a=1&a1=x y&B=2&c=你&ticket=d4b4cac55e2faf8cd5eba5b1e9731055");
    // Case decides only between otherwise equal words: ab comes before Ab, but after Aa because of
    // the second letter.
    EXPECT_EQ(GameTool::CampareString("ab", "Ab"), -1);
    EXPECT_EQ(GameTool::CampareString("ab", "Aa"), 1);
    EXPECT_EQ(GameTool::CampareString("ab", "ab"), 0);
}

TEST(GameToolCipher, TheChecksumReadsNoFurtherThanTheData) {
    const ByteView data = AsBytes("1234567890");
    EXPECT_EQ(GameTool::GetCRC32(data, 9, kResCrc32Start), 0x8152A388);
    // A negative length reads nothing and returns the starting value; a length beyond the ten
    // bytes throws.
    EXPECT_EQ(GameTool::GetCRC32(data, -1, 5), 5);
    EXPECT_THROW(GameTool::GetCRC32(data, 11, 5), Error);

    EXPECT_THROW(GameTool::SetCrcTable({1, 2}), Error);
    // Replaced last, because the known checksum above needs the built-in table. With zeros in it,
    // one byte merely shifts the running value right by eight bits.
    GameTool::SetCrcTable(std::vector<std::uint32_t>(256));
    EXPECT_EQ(GameTool::GetCRC32(data, 1, kResCrc32Start), 0x00FFFFFF);
}

} // namespace
} // namespace vantor
