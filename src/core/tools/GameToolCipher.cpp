#include "base/Cipher.h"
#include "base/Digest.h"
#include "base/Encoding.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "core/GameTool.h"
#include "core/config/GameConfig.h"

#include <algorithm>

namespace vantor {
namespace {

/// A byte's place in dictionary order, the same for both cases of a letter.
int RankOf(std::uint8_t byte) {
    enum Group { Punctuation, Digit, Letter, NotAscii };
    if (byte >= 'A' && byte <= 'Z')
        byte += 'a' - 'A';
    Group group = byte >= 0x80 ? NotAscii : Punctuation;
    if (byte >= '0' && byte <= '9')
        group = Digit;
    else if (byte >= 'a' && byte <= 'z')
        group = Letter;
    return group << 8 | byte;
}

} // namespace

Bytes GameTool::Encrypt(ByteView plain, std::string_view key, std::string_view iv) {
    return EncryptDesCbc(plain, key, iv);
}

Bytes GameTool::Decrypt(ByteView enciphered, std::string_view key, std::string_view iv) {
    return DecryptDesCbc(enciphered, key, iv);
}

std::optional<std::string> GameTool::Decrypt(std::string_view base64, std::string_view key, std::string_view iv) {
    const std::optional<Bytes> enciphered = DecodeBase64(base64);
    if (!enciphered)
        return std::nullopt;
    return std::string(AsText(Decrypt(*enciphered, key, iv)));
}

std::string GameTool::GetMD5(ByteView bytes) {
    return Md5Hex(bytes);
}

std::string GameTool::GetMD5(std::string_view text) {
    Bytes ascii;
    for (const char32_t character : DecodeUtf8(text))
        ascii.push_back(character < 0x80 ? static_cast<std::uint8_t>(character) : '?');
    return Md5Hex(ascii);
}

std::string GameTool::GetMD5FromUtf8(std::string_view text) {
    return Md5Hex(AsBytes(text));
}

std::string GameTool::ComputeHash(const std::string& path) {
    const std::optional<Bytes> content = ReadFile(path);
    return content ? Md5Hex(*content) : std::string();
}

std::string GameTool::ToHash(ByteView bytes) {
    return ToHex(bytes);
}

int GameTool::CampareString(std::string_view a, std::string_view b) {
    std::strong_ordering order = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return RankOf(x) <=> RankOf(y); });
    if (std::is_eq(order))
        order = b <=> a; // ASCII has the capitals first.
    return std::is_gt(order) - std::is_lt(order);
}

std::string GameTool::GetHttpSecretKey() {
    if (!mIsInitSecret)
        HttpSecretkey = GameConfig::GetServerConfig("secret_key").value_or("");
    return HttpSecretkey;
}

std::string GameTool::CalculateGetUrl(std::string_view root, const StringMap& parameters) {
    std::vector<std::pair<std::string_view, std::string_view>> pairs(parameters.begin(), parameters.end());
    std::sort(pairs.begin(), pairs.end(),
              [](const auto& a, const auto& b) { return CampareString(a.first, b.first) < 0; });
    std::string query;
    for (const auto& [name, value] : pairs)
        query += fmt::format("{}{}={}", query.empty() ? "" : "&", name, value);
    return fmt::format("{}?{}&ticket={}", root, query, GetMD5(query + HttpSecretkey));
}

std::uint64_t GameTool::GetCRC32(ByteView bytes, int length, std::uint64_t crc) {
    if (length <= 0)
        return crc;
    if (static_cast<std::size_t>(length) > bytes.size())
        throw Error("cannot checksum {} bytes: there are only {}", length, bytes.size());
    if (sCustomCrcTable.empty())
        return ResCrc32(bytes.first(length), static_cast<std::uint32_t>(crc));
    for (const std::uint8_t byte : bytes.first(length))
        crc = (crc >> 8) ^ sCustomCrcTable[(crc ^ byte) & 0xFF];
    return crc;
}

std::vector<std::uint32_t> GameTool::GetCrcTable() {
    if (!sCustomCrcTable.empty())
        return sCustomCrcTable;
    return {GetResCrc32Table().begin(), GetResCrc32Table().end()};
}

void GameTool::SetCrcTable(std::vector<std::uint32_t> table) {
    if (table.size() != GetResCrc32Table().size())
        throw Error("a checksum table has 256 entries, not {}", table.size());
    sCustomCrcTable = std::move(table);
}

} // namespace vantor
