/*
 * Loads the packaged configuration and answers lookups in three maps: the client's settings, the
 * server's values and the display texts. Init fills the first and the last; server values arrive
 * through SetServerConfig and AddServerConfig. Settings are stored as text and parsed at each
 * lookup, after the unusable ones have been removed at load time. An unreadable config.game makes
 * Init throw before the texts are read, whereas an unreadable string_config.json is logged and
 * replaced by built-in texts. FixParams then lays the launcher's choice over both the client's and
 * the server's values.
 */
#include "core/config/GameConfig.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/GameTool.h"
#include "core/config/ClientSettings.h"
#include "core/config/GameConstant.h"
#include "core/io/FileUtils.h"
#include "core/io/JsonConverter.h"
#include "engine/world/Application.h"

namespace vantor {
namespace {

std::optional<std::string> Find(const StringMap& map, std::string_view key) {
    const std::string* value = FindValue(map, key);
    return value ? std::optional(*value) : std::nullopt;
}

std::string PackagedPath(std::string_view name) {
    return FileUtils::CombinePath(engine::Application::GetPackagedPath(), name);
}

bool IsConfigEnciphered() {
    const Bytes content = FileUtils::GetFileData(PackagedPath("info.game"));
    StringMap info;
    try {
        if (!content.empty())
            JsonConverter::ParseJson(AsText(content), info);
    } catch (const Error& failure) {
        // ReadClientConfig catches this and puts the path of config.game in front, which is what
        // "beside it" refers to.
        throw Error("info.game beside it: {}", failure.what());
    }
    // Only the exact text "0" marks config.game as plain. A missing or empty info.game, one
    // without "decode", and any other value all count as enciphered, because an empty optional
    // also differs from "0".
    return Find(info, "decode") != "0";
}

StringMap BuiltInTexts() {
    return {
        {"0", "正在加载游戏资源"},
        {"1", "正在获取服务器信息"},
        {"2", "提 示"},
        {"3", "连接服务器失败，请检查网络后重试。"},
        {"4", "正在获取最新资源版本"},
        {"5", "检查资源更新"},
        {"6", "正在更新资源 {0:N2}M/{1:N2}M"},
        {"7", "首次进入游戏，正在初始化资源，请耐心等候..."},
        {"8", "检查资源更新"},
        {"9", "游戏需要下载{0:N2}M资源，检测到当前不在wifi环境，是否继续下载更新资源?"},
        {"10", "正在读取游戏配置"},
    };
}

} // namespace

void GameConfig::Init() {
    DefaultFont = nullptr;
    DefaultSprite = nullptr;
    DefaultAnimatorController = nullptr;
    ReadClientConfig();
    ReadStringConfig();
}

void GameConfig::ReadClientConfig() {
    const std::string path = PackagedPath("config.game");
    try {
        Bytes content = FileUtils::GetFileData(path);
        if (content.empty())
            throw Error("the file is missing or empty");
        if (IsConfigEnciphered())
            content = GameTool::Decrypt(content, GameTool::mEncryptKey, GameTool::mEncryptIv);
        JsonConverter::ParseJson(AsText(content), mClientConfigMap);
    } catch (const Error& failure) {
        throw Error("cannot read {}: {}", path, failure.what());
    }
    DropUnusableSettings();
}

// The packer refuses such values, but config.game may have been made another way. Each reader passes the same
// default as the table, so removing the value is what makes it apply.
void GameConfig::DropUnusableSettings() {
    // Check returns a finished list with its own copies of the keys, so erasing from the map
    // inside this loop does not disturb it.
    for (const SettingProblem& problem : ClientSettings::Check(mClientConfigMap)) {
        if (!problem.isError) {
            Log::Warning("{}", problem.message);
            continue;
        }
        // Find cannot return null here, since Check sets isError only for keys that it found in
        // the table.
        Log::Warning("{}; the default {} is used", problem.message, ClientSettings::Find(problem.key)->fallback);
        // With FPS at "0", outside its range of 1 to 240, the key goes, and a later
        // GetClientConfigInt with a fallback of 30 gives 30.
        mClientConfigMap.erase(problem.key);
    }
}

void GameConfig::ReadStringConfig() {
    const std::string path = PackagedPath("string_config.json");
    if (const Bytes content = FileUtils::GetFileData(path); !content.empty()) {
        try {
            JsonConverter::ParseJson(AsText(content), mStringConfigMap);
            // A file that parses is used as it stands: a text it lacks is not filled in from the
            // built-in ones.
            return;
        } catch (const Error& failure) {
            Log::Error("Cannot read {}: {}", path, failure.what());
        }
    }
    // Assigning the whole map also clears whatever a failed parse may have left in it.
    mStringConfigMap = BuiltInTexts();
}

std::optional<std::string> GameConfig::FindClientConfig(std::string_view key) {
    return Find(mClientConfigMap, key);
}

std::vector<std::string> GameConfig::GetClientConfigKeys() {
    std::vector<std::string> keys;
    for (const auto& entry : mClientConfigMap)
        keys.push_back(entry.first);
    return keys;
}

std::string GameConfig::GetClientConfig(std::string_view key, std::string_view fallback) {
    return FindClientConfig(key).value_or(std::string(fallback));
}

bool GameConfig::GetClientConfigBool(std::string_view key, bool fallback) {
    // Text that does not parse gives the fallback instead of an error.
    return ParseBool(GetClientConfig(key)).value_or(fallback);
}

int GameConfig::GetClientConfigInt(std::string_view key, int fallback) {
    return ParseNumber<int>(GetClientConfig(key)).value_or(fallback);
}

void GameConfig::SetClientConfig(std::string_view key, std::string value) {
    mClientConfigMap[std::string(key)] = std::move(value);
}

std::optional<std::string> GameConfig::GetServerConfig(std::string_view key) {
    return Find(mServerConfigMap, key);
}

void GameConfig::SetServerConfig(std::string_view key, std::string value) {
    mServerConfigMap[std::string(key)] = std::move(value);
}

void GameConfig::AddServerConfig(std::string_view key, std::string value) {
    // Unlike SetServerConfig, this keeps the value already stored under the key and throws.
    if (!mServerConfigMap.emplace(key, std::move(value)).second)
        throw Error("the server configuration already has the key '{}'", key);
}

void GameConfig::ClearServerConfig() {
    mServerConfigMap.clear();
}

std::optional<std::string> GameConfig::GetStringConfig(std::string_view key) {
    return Find(mStringConfigMap, key);
}

int GameConfig::GetVersion() {
    return ParseNumber<int>(GetServerConfig("version").value_or("")).value_or(0);
}

std::optional<std::string> GameConfig::GetResUrl() {
    // The dev mode takes ResUrl without the scheme test below, and its result always holds a text,
    // even when the setting is absent.
    if (IsDevMode())
        return GetClientConfig("ResUrl");
    std::optional<std::string> url = GetServerConfig("res_url");
    const auto isWebAddress = [](std::string_view address) {
        const std::string scheme = ToLower(address.substr(0, address.find("://") + 3));
        return scheme == "http://" || scheme == "https://";
    };
    return url && isWebAddress(*url) ? url : std::nullopt;
}

std::optional<std::string> GameConfig::GetServerUrl() {
    return GetServerConfig("admin_url");
}

bool GameConfig::IsDevMode() {
    return GetClientConfig(GameConstant::GameModeKey) == GameConstant::GameModeDev;
}

bool GameConfig::IsChannel360() {
    return GetClientConfigBool("Channel360");
}

void GameConfig::FixParams() {
    // The channel decides for all the fields: without one above 0, the url, key and release are
    // ignored as well.
    if (channelID <= 0)
        return;
    SetClientConfig(GameConstant::ChannelID, std::to_string(channelID));
    if (!url.empty())
        SetServerConfig("admin_url", url);
    if (!key.empty())
        SetServerConfig("secret_key", key);
    // 0 is a real choice for the release flag, so a negative number has to stand for none.
    if (release >= 0)
        SetClientConfig("Release", std::to_string(release));
}

} // namespace vantor
