#pragma once

#include "base/StringMap.h"
#include "engine/canvas/text/DefaultFont.h"

#include <optional>

namespace vantor::engine {
class AnimatorController;
class Sprite;
} // namespace vantor::engine

namespace vantor {

/// The settings that everything else reads: the packaged client configuration, the values that come from the update
/// service, and the boot texts. Values are text; a typed getter gives its fallback for one that is absent or does not
/// parse. Main thread only.
class GameConfig {
public:
    /// Reads config.game and string_config.json from the packaged data folder; keys that are set already stay.
    /// Throws Error, naming the file, if config.game is missing, cannot be deciphered or cannot be parsed. A value
    /// that a setting of ClientSettings cannot take is warned about once and removed, so that its default applies; so
    /// is an unknown key that looks like a mistyped setting warned about.
    static void Init();

    static std::optional<std::string> FindClientConfig(std::string_view key);
    /// Every key of the client configuration, in order.
    static std::vector<std::string> GetClientConfigKeys();
    static std::string GetClientConfig(std::string_view key, std::string_view fallback = {});
    static bool GetClientConfigBool(std::string_view key, bool fallback = false);
    static int GetClientConfigInt(std::string_view key, int fallback = 0);
    static void SetClientConfig(std::string_view key, std::string value);

    static std::optional<std::string> GetServerConfig(std::string_view key);
    static void SetServerConfig(std::string_view key, std::string value);
    /// Throws Error if the key is present.
    static void AddServerConfig(std::string_view key, std::string value);
    static void ClearServerConfig();

    static std::optional<std::string> GetStringConfig(std::string_view key);

    /// The resource version that the server named; 0 unless it is a whole number.
    static int GetVersion();
    /// The resource server: in development the "ResUrl" of the game's own configuration, as it is; otherwise the one
    /// that the update service named, but only an http or https address, so that no reply can have the client read
    /// a release from its own files.
    static std::optional<std::string> GetResUrl();
    static std::optional<std::string> GetServerUrl();
    static bool IsDevMode();
    static bool IsChannel360();

    /// Puts the launcher's choice, if there is one, in place of the packaged values.
    static void FixParams();

    /// The launcher's choice. There is one when channelID is above 0; an empty text or a negative release is "keep".
    static inline int channelID = 0;
    static inline int subChannelID = 0;
    static inline std::string url;
    static inline std::string key;
    static inline int release = -1;

    /// Given to interface elements that have none of their own.
    static constexpr engine::Ref<engine::Font>& DefaultFont = engine::gDefaultFont;
    static inline engine::Ref<engine::Sprite> DefaultSprite;
    static inline engine::Ref<engine::AnimatorController> DefaultAnimatorController;

private:
    static void ReadClientConfig();
    static void DropUnusableSettings();
    static void ReadStringConfig();

    static inline StringMap mClientConfigMap;
    static inline StringMap mServerConfigMap;
    static inline StringMap mStringConfigMap;
};

} // namespace vantor
