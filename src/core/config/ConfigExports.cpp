#include "core/config/ConfigExports.h"

#include "binding/Exports.h"
#include "core/config/GameConfig.h"
#include "core/config/UserRecord.h"
#include "engine/animation/AnimatorController.h"
#include "engine/canvas/graphics/Sprite.h"
#include "engine/canvas/text/Font.h"

namespace vantor {
namespace {

using OptionalText = std::optional<std::string>;

// Scripts may give nil as a fallback, and then get nil.

OptionalText GetClientConfig(std::string_view key, const OptionalText& fallback) {
    const OptionalText value = GameConfig::FindClientConfig(key);
    return value ? value : fallback;
}

OptionalText GetString(UserRecord& record, std::string_view key, const OptionalText& fallback) {
    const OptionalText value = record.GetRecord(key);
    return value ? value : fallback;
}

} // namespace

void ExportConfig(binding::Exports& lua) {
    lua.Class<GameConfig>("VantorClient.GameConfig")
        .Static<&GameConfig::Init>("Init")
        .Static<&GetClientConfig>("GetClientConfig")
        .Static<&GameConfig::GetClientConfigBool>("GetClientConfigBool")
        .Static<&GameConfig::GetClientConfigInt>("GetClientConfigInt")
        .Static<&GameConfig::GetServerConfig>("GetServerConfig")
        .Static<&GameConfig::SetServerConfig>("SetServerConfig")
        .Static<&GameConfig::AddServerConfig>("AddServerConfig")
        .Static<&GameConfig::ClearServerConfig>("ClearServerConfig")
        .Static<&GameConfig::GetVersion>("GetVersion")
        .Static<&GameConfig::GetResUrl>("GetResUrl")
        .Static<&GameConfig::GetServerUrl>("GetServerUrl")
        .Static<&GameConfig::IsDevMode>("IsDevMode")
        .Static<&GameConfig::FixParams>("FixParams")
        .Field<&GameConfig::channelID>("channelID")
        .Field<&GameConfig::subChannelID>("subChannelID")
        .Field<&GameConfig::url>("url")
        .Field<&GameConfig::key>("key")
        .Field<&GameConfig::release>("release")
        .Field<&GameConfig::DefaultFont>("DefaultFont")
        .Field<&GameConfig::DefaultSprite>("DefaultSprite")
        .Field<&GameConfig::DefaultAnimatorController>("DefaultAnimatorController");

    lua.Class<UserRecord>("VantorClient.UserRecord")
        .Static<&UserRecord::GetInstance>("GetInstance")
        .Method<&UserRecord::InitDB>("InitDB")
        .Method<&UserRecord::CloseDB>("CloseDB")
        .Method<&GetString>("GetString")
        .Method<&UserRecord::SetString>("SetString")
        .Method<&UserRecord::GetInt>("GetInt")
        .Method<&UserRecord::SetInt>("SetInt")
        .Method<&UserRecord::GetBool>("GetBool")
        .Method<&UserRecord::SetBool>("SetBool");
}

} // namespace vantor
