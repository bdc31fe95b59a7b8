/*
 * Checks how GameConfig reads its packaged files, falls back when a value is unusable, and takes
 * over the launcher's choices. Tests of the files write them into the temporary application folder
 * and then call Init; the getters show what was kept. The other tests set values directly and need
 * no files. GameConfig's state is static, so a test sets whatever its result depends on.
 */
#include "core/config/GameConfig.h"

#include "base/Error.h"
#include "core/GameTool.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

struct GameConfigTest : testing::Test, test::TestEngine {
    // Uses GameTool's own key and vector, so that Init can decipher the result when a test
    // packages it.
    static std::string Enciphered(std::string_view text) {
        return std::string(AsText(GameTool::Encrypt(AsBytes(text), GameTool::mEncryptKey, GameTool::mEncryptIv)));
    }
};

TEST_F(GameConfigTest, IsEncipheredUnlessTheInfoFileSaysOtherwise) {
    // Plain text is expected only for a decode of zero, as a number or a string. An empty file, a
    // missing entry or a 1 means enciphered.
    const std::pair<const char*, bool> infos[] = {
        {"", true}, {"{}", true}, {R"({"decode":1})", true}, {R"({"decode":"0"})", false}, {R"({"decode":0})", false}};
    int round = 0;
    for (const auto& [info, isEnciphered] : infos) {
        // A new key per round keeps a value left from an earlier Init from passing the check.
        const std::string key = std::to_string(++round);
        // The text starts with a UTF-8 byte order mark, which Init must skip, and a JSON true must
        // come back as "True".
        const std::string json = "\xEF\xBB\xBF{\"" + key + "\": true}";
        App.Write("packaged/info.game", info);
        App.Write("packaged/config.game", isEnciphered ? Enciphered(json) : json);
        GameConfig::Init();
        EXPECT_EQ(GameConfig::GetClientConfig(key), "True") << info;
    }
}

TEST_F(GameConfigTest, NamesTheFileThatItCannotUse) {
    const auto namesIt = testing::ThrowsMessage<Error>(testing::HasSubstr("packaged/config.game"));
    // No file has been written yet, so this is the case of a missing configuration.
    EXPECT_THAT(GameConfig::Init, namesIt);
    // Without an info file the content is taken as enciphered, so plain JSON fails as well as a
    // cut-off or empty text. The message must still name the file.
    for (const std::string& content : {std::string("{\"plain\":1}"), Enciphered("{\"cut\":"), Enciphered("")}) {
        App.Write("packaged/config.game", content);
        EXPECT_THAT(GameConfig::Init, namesIt);
    }
}

TEST_F(GameConfigTest, PackagedTextsStandInPlaceOfTheBuiltInOnes) {
    App.Write("packaged/config.game", Enciphered("{}"));
    App.Write("packaged/string_config.json", R"({"0": "Loading"})");
    GameConfig::Init();
    EXPECT_EQ(GameConfig::GetStringConfig("0"), "Loading");
    // The packaged table replaces the built-in one as a whole: "10" is not filled in from the
    // built-in texts, though they have it, as the loop below shows.
    EXPECT_FALSE(GameConfig::GetStringConfig("10"));

    for (const char* unusable : {"", "{broken"}) {
        App.Write("packaged/string_config.json", unusable);
        GameConfig::Init();
        EXPECT_EQ(GameConfig::GetStringConfig("10"), "正在读取游戏配置");
    }
}

TEST_F(GameConfigTest, TypedGettersFallBack) {
    // The columns are the stored text, the integer read with 30 as fallback, and the flag read
    // with false as fallback. Spaces, a plus sign and case are tolerated; a fraction or an
    // overflow gives the fallback.
    const std::tuple<const char*, int, bool> cases[] = {
        {" +60 ", 60, false}, {"60.5", 30, false}, {"", 30, false}, {"9999999999", 30, false}, {" TRUE ", 30, true}};
    for (const auto& [text, number, flag] : cases) {
        GameConfig::SetClientConfig("value", text);
        EXPECT_EQ(GameConfig::GetClientConfigInt("value", 30), number) << text;
        EXPECT_EQ(GameConfig::GetClientConfigBool("value", false), flag) << text;
    }
    GameConfig::SetServerConfig("res_url", "HTTPS://cdn/released/");
    EXPECT_EQ(GameConfig::GetResUrl(), "HTTPS://cdn/released/");
    for (const char* local : {"released", "file:///released/", "http:/released", ""}) {
        GameConfig::SetServerConfig("res_url", local);
        EXPECT_FALSE(GameConfig::GetResUrl()) << local;
    }
    // The address is still the last one refused above, but in dev mode the result holds an empty
    // string instead of nothing.
    GameConfig::SetClientConfig("GameMode", "dev");
    EXPECT_EQ(GameConfig::GetResUrl(), "");
}

TEST_F(GameConfigTest, AnUnusableSettingIsWarnedAboutOnceAndTakesItsDefault) {
    App.Write("packaged/info.game", R"({"decode": "0"})");
    App.Write("packaged/config.game", R"({"FPS": 0, "LogEnable": "yes", "LogMode": 3.5, "Splash": 2, "FSP": 60,
                                          "GameHost": "127.0.0.1", "DownloadPriority": -1})");
    GameConfig::Init();
    // The stored 0 is out of range, so the caller sees 30; LogMode below is read without a
    // fallback and gives 0.
    EXPECT_EQ(GameConfig::GetClientConfigInt("FPS", 30), 30);
    EXPECT_FALSE(GameConfig::FindClientConfig("LogEnable"));
    EXPECT_EQ(GameConfig::GetClientConfigInt("LogMode"), 0);
    EXPECT_EQ(GameConfig::GetClientConfigInt("Splash"), 2);
    EXPECT_EQ(GameConfig::GetClientConfigInt("DownloadPriority"), -1);
    EXPECT_EQ(GameConfig::GetClientConfig("GameHost"), "127.0.0.1");
    EXPECT_EQ(Logged.Count(R"(config: "FPS" must be a whole number from 1 to 240, not "0"; the default 30 is used)",
                           Severity::Warning),
              1);
    EXPECT_EQ(Logged.Count(R"("LogEnable" must be true or false, not "yes"; the default false is used)"), 1);
    EXPECT_EQ(Logged.Count(R"("LogMode" must be a whole number from 0 to 3, not "3.5")"), 1);
    EXPECT_EQ(Logged.Count(R"(config: unknown setting "FSP"; did you mean "FPS"?)"), 1);
    // The four are FPS, LogEnable, LogMode and FSP. Reading the settings above has added no
    // further warning, and GameHost and the valid values cause none.
    EXPECT_EQ(Logged.Count("config:"), 4);
}

TEST_F(GameConfigTest, TheLaunchersChoiceReplacesOnlyWhatItGives) {
    GameConfig::SetServerConfig("admin_url", "packaged");
    // A key alone changes nothing: until channelID is set, FixParams copies no launcher value.
    GameConfig::key = "chosen";
    GameConfig::FixParams();
    EXPECT_FALSE(GameConfig::GetServerConfig("secret_key"));

    GameConfig::channelID = 7;
    GameConfig::FixParams();
    EXPECT_EQ(GameConfig::GetClientConfig("ChannelID"), "7");
    EXPECT_EQ(GameConfig::GetServerConfig("secret_key"), "chosen");
    // No url has been given yet, so the packaged admin_url stays in force.
    EXPECT_EQ(GameConfig::GetServerUrl(), "packaged");
    EXPECT_FALSE(GameConfig::FindClientConfig("Release"));

    GameConfig::url = "elsewhere";
    // Zero is a real choice here and is stored as "0", unlike the untouched release, which left no
    // entry above.
    GameConfig::release = 0;
    GameConfig::FixParams();
    EXPECT_EQ(GameConfig::GetServerUrl(), "elsewhere");
    EXPECT_EQ(GameConfig::GetClientConfig("Release"), "0");
}

} // namespace
} // namespace vantor
