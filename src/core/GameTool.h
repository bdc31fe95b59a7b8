#pragma once

#include "base/Bytes.h"
#include "base/StringMap.h"
#include "core/BuildSettings.h"

#include <optional>

namespace vantor {

/// The static tools that the framework shares with the scripts. Each group has its own source file in core/tools.
/// Main thread only.
class GameTool {
public:
    // Cipher, digests and signing

    /// The cipher of the packaged files; see base/Cipher.h. They throw Error.
    static Bytes Encrypt(ByteView plain, std::string_view key, std::string_view iv);
    static Bytes Decrypt(ByteView enciphered, std::string_view key, std::string_view iv);
    /// From Base64 to text; nothing if `base64` is not valid.
    static std::optional<std::string> Decrypt(std::string_view base64, std::string_view key, std::string_view iv);
    static int GetDecryptKey() { return static_cast<int>(mScriptEncryteSeed); }

    /// Digests are lower-case hexadecimal.
    static std::string GetMD5(ByteView bytes);
    /// Each character outside ASCII counts as "?", as it does for the update service.
    static std::string GetMD5(std::string_view text);
    static std::string GetMD5FromUtf8(std::string_view text);
    /// The digest of a file; empty if it cannot be read.
    static std::string ComputeHash(const std::string& path);
    static std::string ToHash(ByteView bytes);
    static std::string ConvertToHex(ByteView bytes) { return ToHash(bytes); }

    /// Dictionary order, as -1, 0 or 1: punctuation, digits, letters, and then all that is not ASCII. Letter case only
    /// breaks a tie, lower case first.
    static int CampareString(std::string_view a, std::string_view b);

    /// Unless mIsInitSecret is set, first takes HttpSecretkey from the server configuration.
    static std::string GetHttpSecretKey();
    /// The root, the sorted pairs as its query, unescaped, and a ticket that signs them with HttpSecretkey.
    static std::string CalculateGetUrl(std::string_view root, const StringMap& parameters);

    /// Folds the first `length` bytes into the download checksum. Throws Error if there are fewer. Other threads use
    /// ResCrc32 of base/Digest.h, which no script can change.
    static std::uint64_t GetCRC32(ByteView bytes, int length, std::uint64_t crc);
    static std::vector<std::uint32_t> GetCrcTable();
    /// Throws Error unless there are 256 entries.
    static void SetCrcTable(std::vector<std::uint32_t> table);

    static inline std::string mEncryptKey{BuildSettings::CipherKey};
    static inline std::string mEncryptIv{BuildSettings::CipherIv};
    static inline std::string HttpSecretkey{BuildSettings::SigningSecret};
    static inline bool mIsInitSecret = false;
    static inline std::uint32_t mScriptEncryteSeed = BuildSettings::ScriptSeed;

private:
    /// Empty unless a script has put a table of its own in place of the built-in one.
    static inline std::vector<std::uint32_t> sCustomCrcTable;
};

} // namespace vantor
