// Text from servers and from the Java side, all the way to the scripts.

#include "Driver.h"
#include "boot/launcher/ChannelList.h"
#include "engine/java/Java.h"
#include "resources/update/ServiceMgr.h"
#include "script/ScriptManager.h"

namespace vantor::fuzz {
namespace {

// The client stops the collector once the game has started, and leaves collecting to the game's scripts.
constexpr std::string_view kMain = R"(
    local function walk(map) for _ in pairs(map) do end end
    local replies = 0
    return setmetatable({
        OnReply = function(text)
            VantorClient.JsonConverter.ParseJsonToLua(text)
            replies = replies + 1
            if replies % 256 == 0 then collectgarbage() end
        end,
        OnSDKEvent = function(_, parameters) walk(parameters) end,
        OnCropImage = walk,
    }, {__index = function() return function() end end}))";

} // namespace

void Run(ByteView input) {
    test::TestClient& client = GetClient();
    if (!ScriptManager::Instance().IsLoadFinish()) {
        client.WriteScript("main", kMain);
        client.Boot();
    }
    const std::string text(AsText(input));

    ServiceMgr::ParseReply(input);
    Try([&] {
        const ChannelList channels = ChannelList::Parse(text);
        for (std::size_t i = 0; i <= channels.name.size(); ++i)
            channels.Choose(i);
    });
    ScriptManager::Instance().CallFunction("OnReply", text);

    engine::Java::Post(text);
    client.Step();
}

} // namespace vantor::fuzz
