/*
 * Registers the game's configuration and the player's record as classes that scripts can use.
 * ExportConfig names each member, binds it to its C++ function or field, and attaches the help
 * text. Most entries lead straight to the class; the two text getters go through the small
 * wrappers above it, because their fallback may be nil. GameConfig is bound through static
 * functions and shared fields, so scripts need no object for it, while the methods of UserRecord
 * are called on the instance that GetInstance returns.
 */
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
    // FindClientConfig keeps an absent key apart from an empty text, which GetClientConfig of
    // GameConfig cannot do, since it returns a plain string. A setting that is present but empty
    // is therefore returned as it is, and the fallback is left for absent keys.
    const OptionalText value = GameConfig::FindClientConfig(key);
    return value ? value : fallback;
}

// The record comes first so that this free function can be bound with Method, as if it were a
// member of UserRecord. Scripts pass just the key and the fallback, which is why the parameter
// names given at its binding leave the record out.
OptionalText GetString(UserRecord& record, std::string_view key, const OptionalText& fallback) {
    const OptionalText value = record.GetRecord(key);
    return value ? value : fallback;
}

} // namespace

// Each Describe belongs to the entry just before it, so the two must be moved or removed together.
// Its second text names the script's arguments in order and has to follow any change of the bound
// function's parameters.
void ExportConfig(binding::Exports& lua) {
    // The launcher's fields have no effect by themselves: a script sets them and then calls
    // FixParams, which does nothing while channelID is 0 or less. FixParams puts the url and the
    // key into the server configuration, so ClearServerConfig forgets them too and FixParams must
    // run again after it. Init resets the three default assets to null, so they have to be
    // assigned after Init.
    lua.Class<GameConfig>("VantorClient.GameConfig")
        .DescribeClass(
            "The game's configuration: the packaged settings, what the update service said, and the launcher's choice.")
        .Static<&GameConfig::Init>("Init")
        .Describe(
            "Reads config.game and string_config.json from the packaged folder, keeping keys that are set already.")
        .Static<&GetClientConfig>("GetClientConfig")
        .Describe("A setting of the game's own configuration, or the fallback when it is absent.", "key, fallback")
        .Static<&GameConfig::GetClientConfigBool>("GetClientConfigBool")
        .Describe("A setting of the game's own configuration as true or false, or the fallback.", "key, fallback")
        .Static<&GameConfig::GetClientConfigInt>("GetClientConfigInt")
        .Describe("A setting of the game's own configuration as an integer, or the fallback.", "key, fallback")
        .Static<&GameConfig::GetServerConfig>("GetServerConfig")
        .Describe("A value that the update service gave, or nil.", "key")
        .Static<&GameConfig::SetServerConfig>("SetServerConfig")
        .Describe("Sets a value as if the update service had given it.", "key, value")
        .Static<&GameConfig::AddServerConfig>("AddServerConfig")
        .Describe("Adds a value as if the update service had given it; a key that is present is an error.",
                  "key, value")
        .Static<&GameConfig::ClearServerConfig>("ClearServerConfig")
        .Describe("Forgets every value of the update service.")
        .Static<&GameConfig::GetVersion>("GetVersion")
        .Describe("The resource version that the server named; 0 unless it is a whole number.")
        .Static<&GameConfig::GetResUrl>("GetResUrl")
        .Describe("The resource server: the game's \"ResUrl\" in the dev mode, else the http or https address the "
                  "update service named.")
        .Static<&GameConfig::GetServerUrl>("GetServerUrl")
        .Describe("The \"admin_url\" that the update service gave, or nil.")
        .Static<&GameConfig::IsDevMode>("IsDevMode")
        .Describe("Whether the game's mode is \"dev\", which needs no server.")
        .Static<&GameConfig::FixParams>("FixParams")
        .Describe("Puts the launcher's choice, if there is one, in place of the packaged values.")
        .Field<&GameConfig::channelID>("channelID")
        .Describe("The launcher's channel; its choice counts only above 0.")
        .Field<&GameConfig::subChannelID>("subChannelID")
        .Describe("The launcher's sub-channel.")
        .Field<&GameConfig::url>("url")
        .Describe("The launcher's address of the update service; empty keeps the packaged one.")
        .Field<&GameConfig::key>("key")
        .Describe("The launcher's signing key; empty keeps the packaged one.")
        .Field<&GameConfig::release>("release")
        .Describe("The launcher's release flag; negative keeps the packaged one.")
        .Field<&GameConfig::DefaultFont>("DefaultFont")
        .Describe("The font given to texts that have none of their own.")
        .Field<&GameConfig::DefaultSprite>("DefaultSprite")
        .Describe("The sprite given to images that have none of their own.")
        .Field<&GameConfig::DefaultAnimatorController>("DefaultAnimatorController")
        .Describe("The animator controller given to animators that have none of their own.");

    // GetString is the local wrapper, which can hand nil back; the other getters and the setters
    // are bound to UserRecord directly.
    lua.Class<UserRecord>("VantorClient.UserRecord")
        .DescribeClass("The player's lasting keys and values, kept in the writable folder; a value is on disk when its "
                       "setter returns.")
        .Static<&UserRecord::GetInstance>("GetInstance")
        .Describe("The one record.")
        .Method<&UserRecord::InitDB>("InitDB")
        .Describe("Opens the record's database; failures are logged, and the cache serves meanwhile.")
        .Method<&UserRecord::CloseDB>("CloseDB")
        .Describe("Writes what is waiting and closes the database.")
        .Method<&GetString>("GetString")
        .Describe("The text under a key, or the fallback for one that is absent or of another kind.", "key, fallback")
        .Method<&UserRecord::SetString>("SetString")
        .Describe("Keeps a text under a key.", "key, value")
        .Method<&UserRecord::GetInt>("GetInt")
        .Describe("The integer under a key, or the fallback.", "key, fallback")
        .Method<&UserRecord::SetInt>("SetInt")
        .Describe("Keeps an integer under a key.", "key, value")
        .Method<&UserRecord::GetBool>("GetBool")
        .Describe("The flag under a key, or the fallback.", "key, fallback")
        .Method<&UserRecord::SetBool>("SetBool")
        .Describe("Keeps a flag under a key.", "key, value");
}

} // namespace vantor
