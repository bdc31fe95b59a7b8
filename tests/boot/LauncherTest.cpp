/*
 * Runs the launcher scene against a local update server: it fetches the channel list, tries again
 * after failures, and enters the game only with a complete choice. A valid choice ends up in the
 * static fields of GameConfig and loads the default scene. The parser and the choice are also
 * tested alone, with text that must leave those fields untouched.
 */
#include "base/Error.h"
#include "boot/launcher/ChannelList.h"
#include "core/config/GameConfig.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/world/Scenes.h"
#include "serve/UpdateServer.h"
#include "support/ClientWithViews.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using namespace engine;

// The entries of "ip" and "key" are indexes into "ips" and "keys". The second channel thus has id
// 12, the second address, no key and release 1. The third has a name but no id, so it can be
// picked but not entered.
constexpr const char* kChannels = R"({"ips": ["file:///a/", "file:///b/"], "keys": ["k"],
    "name": ["one", "two", "three"], "id": [11, 12], "ip": [0, 1], "key": [0], "release": [0, 1], "ios": [0]})";

class LauncherTest : public testing::Test, public test::ClientWithViews {};

TEST_F(LauncherTest, FetchesUntilItHasAListAndEntersOnlyWithAValidChoice) {
    const test::TempFolder served;
    const UpdateServer server({.folder = served.GetPath()});
    App.Write("scenes/launcher.json", R"({"objects": [
        {"name": "status", "components": [{"type": "RectTransform"}, {"type": "MeshText"}]},
        {"name": "channels", "components": [{"type": "RectTransform"}, {"type": "Dropdown"}]},
        {"name": "enter", "components": [{"type": "RectTransform"}, {"type": "Button"},
            {"type": "LaunchGame", "mDropdown": "#channels", "mEnterBtn": "#enter", "mErrorText": "#status",
             "url": ")" + server.GetUrl() +
                                          R"(channels.txt"}]}]})");
    Scenes::Get().Load("launcher");
    Dropdown& channels = *FindRect("channels").GetComponent<Dropdown>();
    // The step after the click lets its effect reach the status text or the current scene.
    const auto enter = [&] {
        FindRect("enter").GetComponent<Button>()->OnSubmit();
        Step();
    };

    Step();
    EXPECT_EQ(TextOf("status"), "正在获取渠道列表...");
    enter();
    EXPECT_EQ(TextOf("status"), "数据未初始化好");

    // First there is no file, and then a bad one.
    for (const char* next : {"<html>", kChannels}) {
        // Each round waits for a failure caused by the content before it and only then writes the
        // next: first no file, then "<html>", then the real list.
        Logged.Clear();
        ASSERT_TRUE(StepUntil([&] { return Logged.Has("Get Fail : "); }));
        served.Write("channels.txt", next);
        // Just short of the three seconds that the message announces, so the message must still
        // stand.
        Step(1, 2.9f);
        EXPECT_THAT(TextOf("status"), testing::MatchesRegex("获取失败：.+，3秒后重新请求"));
    }
    ASSERT_TRUE(StepUntil([&] { return TextOf("status").empty(); }));
    EXPECT_THAT(channels.GetOptions(), testing::ElementsAre("one", "two", "three"));

    channels.SetValue(2);
    enter();
    EXPECT_EQ(TextOf("status"), "数据有问题");

    channels.SetValue(1);
    enter();
    EXPECT_EQ(Scenes::Get().GetCurrentName(), "default");
    // The second channel has no entry in "key", which gives an empty key and does not make the
    // choice invalid.
    EXPECT_EQ(std::tie(GameConfig::channelID, GameConfig::url, GameConfig::key, GameConfig::release),
              std::tuple(12, "file:///b/", "", 1));
}

// These texts parse but cannot be chosen: no id, an address index past the end, a negative key
// index, and a key index without any keys. The last has a valid address, so everything must be
// checked before the first field is set.
TEST(ChannelListTest, BadDataChangesNothing) {
    for (const char* text :
         {R"({})", R"({"id": [1], "ip": [1], "ips": ["a"]})", R"({"id": [1], "key": [-1], "keys": ["a"]})",
          R"({"id": [1], "ip": [0], "ips": ["a"], "key": [0]})"}) {
        EXPECT_FALSE(ChannelList::Parse(text).Choose(0)) << text;
        EXPECT_TRUE(GameConfig::channelID == 0 && GameConfig::url.empty()) << text;
    }
    // Here the parsing itself fails. 4294967297 is 2^32 + 1, which would turn into 1 if it were
    // cut to 32 bits.
    for (const char* text : {"[]", R"({"id": 1})", R"({"id": ["1"]})", R"({"id": [4294967297]})"})
        EXPECT_THROW(ChannelList::Parse(text), Error) << text;
}

} // namespace
} // namespace vantor
