#pragma once

#include "base/Bytes.h"
#include "base/StringMap.h"
#include "core/BuildSettings.h"
#include "engine/java/JavaSide.h"

#include <optional>

namespace vantor::engine {
class RenderTexture;
}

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

    // The Java side. Unless noted, a failure is logged and gives false, 0 or no text.

    static constexpr std::string_view AndroidPlayerClass = engine::JavaSide::kPlayerClass;

    /// Calls a method of the current activity. Result is void, bool, int, float or std::optional<std::string>.
    template <class Result = void>
    static Result CallAndroidFunc(std::string funcName, std::vector<engine::JavaValue> paramArr = {});
    static void CallAndroidFuncOnUIThread(std::string funcName, std::vector<engine::JavaValue> paramArr);

    static std::optional<std::string> GetDeviceIMEI();
    static int GetSubChannelId();
    static bool CheckSimulator();
    static bool IsNotchScreen();
    static int GetProcessCpuRate();
    static float GetDeviceTemperature();
    static float GetScreenBrightValue();
    static void SetScreenBrightValue(float brightness);
    static std::optional<std::string> CallPreSDKPay();
    static void RequestVoicePermissions();
    static void OpenPhoto(const std::string& photoName);
    static void OpenCamera(const std::string& photoName);
    static void PushRegister(const std::string& userAccount, const std::string& xiaomiAppId,
                             const std::string& xiaomiAppKey, const std::string& meizuAppId,
                             const std::string& meizuAppKey);
    static void PushSetTag(const std::string& tag);
    /// These two throw Error instead.
    static void ShowQuitAlert();
    static void SetCrashReportAppInfo(const std::string& channel, const std::string& appVersion);

    // The device and its files

    static std::string GetDeviceID();
    static void WriteClipboard(const std::string& content);
    /// These throw Error on a failure.
    static bool WriteImage(const std::string& path, ByteView bytes);
    static std::string ReadImageToBase64(const std::string& path);
    /// True if the folder was there already.
    static bool CreateDirectory(const std::string& path);
    /// The last address of each kind that the resolver gives.
    static void GetIpAddress(const std::string& hostName, std::optional<std::string>& ipV4,
                             std::optional<std::string>& ipV6);

    /// Native memory has no collector; this gives what is free back to the system.
    static void RunGC();
    static void CrashReport(std::string_view message, std::string_view stackTrace);
    static void WriteLog(std::string_view /*content*/) {}
    static void PushDebugEnabled(bool /*enabled*/) {}

    // The display

    /// These write into "screen_shots" of the writable folder, without alpha, and return the file's path. It is empty
    /// without a texture or a name, and after a failure, which is logged.
    static std::string EncodeRenderTextureToPNGInPersistentDataPath(engine::RenderTexture* texture,
                                                                    std::optional<std::string_view> fileName);
    static std::string EncodeRenderTextureToJPGInPersistentDataPath(engine::RenderTexture* texture,
                                                                    std::optional<std::string_view> fileName,
                                                                    int quality);
    static void ShowFPS(bool isShow);
    /// Draws only every so many frames; the game goes on at its own rate.
    static void SetRenderFrame(int interval);

    // Small helpers of the scripts

    /// The Unix time, to the nearest second.
    static int GetTimeStamp();
    static void GetHostTime(float& deltaTime, float& time, float& passTime);
    static std::string ToU64String(int value) { return std::to_string(static_cast<std::uint64_t>(value)); }
    static std::uint64_t GetRemainder(std::uint64_t a, std::uint64_t b) { return b == 0 ? a : a % b; }
    /// The offset, turned so that its z axis lies along the direction.
    static void GetPositionBy(float dirX, float dirY, float dirZ, float ox, float oy, float oz, float& x, float& y,
                              float& z);
    /// The strings, numbers and booleans at the top of a JSON object, as text; a repeated name counts with its last
    /// value only. Throws Error for anything but an object.
    static StringMap ParseJsonToDic(std::string_view json);
    /// Enters Loading, whatever the state, and so loads the scripts again.
    static void ChangeGameState(int state);

private:
    /// Empty unless a script has put a table of its own in place of the built-in one.
    static inline std::vector<std::uint32_t> sCustomCrcTable;
};

} // namespace vantor
