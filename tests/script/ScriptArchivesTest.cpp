#include "base/BZip2.h"
#include "base/Files.h"
#include "core/GameStateMachine.h"
#include "core/GameTool.h"
#include "resources/assets/AssetManager.h"
#include "resources/assets/AssetPathCache.h"
#include "resources/update/UpdateNote.h"
#include "script/ScriptManager.h"
#include "support/TestBundles.h"
#include "support/TestClient.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

struct ScriptArchivesTest : testing::Test, test::TestClient {
    ScriptArchivesTest() {
        Config["ScriptRawMode"] = Config["ResRawMode"] = "false";
        WriteArchive("first.ab", {{"main.lua", "return {}"}, {"ui/panel.lua", "return 'first'"}, {"notes.txt", ""}});
    }

    static std::string Encipher(std::string_view plain) {
        return std::string(AsText(GameTool::Encrypt(AsBytes(plain), GameTool::mEncryptKey, GameTool::mEncryptIv)));
    }
    static std::string Compress(std::string_view list) { return std::string(AsText(CompressBZip2(AsBytes(list)))); }
    void WriteArchive(std::string_view bundle, const StringMap& modules) {
        WriteBundle(*this, bundle, {{"data.bytes", Encipher(Encipher(test::MakeBundle(modules)))}});
    }
};

TEST_F(ScriptArchivesTest, TheFirstListedBundleProvidesAModuleAndAReloadReadsTheListAnew) {
    WriteArchive("second.ab",
                 {{"main.lua", "return {}"}, {"ui/panel.lua", "return 'second'"}, {"more.lua", "return 2"}});
    App.Write("packaged/android/script_list.cfg", Compress("First.ab\r\n\r\nsecond.ab"));
    Boot();
    EXPECT_EQ(Eval("require('ui.panel') .. require('more')"), "first2");
    EXPECT_EQ(Eval("pcall(require, 'notes')"), "false");
    EXPECT_TRUE(Logged.Has("ScriptManager: Can't Find ZipFile notes!"));
    EXPECT_EQ(Save.Read("_list.db"), App.Read("packaged/android/script_list.cfg"));
    EXPECT_EQ(Eval("VantorClient.AssetManager.GetInstance():GetFinishRequest()"), "0");

    Save.Write("_list.db", Compress("second.ab\n"));
    GameStateMachine::Instance().ChangeState(GameStateID::Loading);
    Step();
    GameStateMachine::Instance().ChangeState(GameStateID::Loading); // While the archives are still loading.
    ASSERT_TRUE(StepUntil([] { return GameStateMachine::Instance().IsIn(GameStateID::Playing); }));
    EXPECT_EQ(Eval("require('ui.panel')"), "second");
    FinishAssetTasks(*this);
    EXPECT_FALSE(AssetManager::Instance().GetBundleInfo("second.ab")->IsLoaded());
}

TEST_F(ScriptArchivesTest, ADamagedListBundleOrArchiveLeavesTheScriptsUnloaded) {
    App.Write("packaged/android/torn.ab", test::MakeBundle({{"data.bytes", "x"}}).substr(0, 40));
    WriteBundle(*this, "other.ab", {{"other.bytes", "x"}});
    WriteBundle(*this, "plain.ab", {{"data.bytes", "not enciphered"}});
    WriteBundle(*this, "nozip.ab", {{"data.bytes", Encipher(Encipher("no archive"))}});
    std::vector<std::string> lists = {"not compressed", Compress("\n")};
    for (const char* bad : {"missing.ab", "torn.ab", "other.ab", "plain.ab", "nozip.ab"})
        lists.push_back(Compress(fmt::format("first.ab\n{}\n", bad)));

    const auto hasFailed = [this] { return Logged.Has("ScriptManager: Load Script From Bundle Error!"); };
    Launch();
    ASSERT_TRUE(StepUntil(hasFailed)) << "without any list";
    for (const std::string& list : lists) {
        Logged.Clear();
        Save.Write("_list.db", list);
        GameStateMachine::Instance().ChangeState(GameStateID::Loading);
        ASSERT_TRUE(StepUntil(hasFailed));
        EXPECT_FALSE(ScriptManager::Instance().IsLoadFinish());
    }
}

// Each release of first.ab passed its checksum, but cannot be opened; the packaged copy from before it then serves, and
// the download is gone, so that the next update fetches it again.
TEST_F(ScriptArchivesTest, ADownloadedBundleThatCannotBeOpenedGivesWayToTheCopyBeforeIt) {
    App.Write("packaged/android/script_list.cfg", Compress("first.ab\n"));
    const std::string releases[] = {test::MakeBundle({{"data.bytes", "not enciphered"}}),
                                    test::MakeBundle({{"data.bytes", Encipher(Encipher("no archive"))}}),
                                    test::MakeBundle({{"data.bytes", "x"}}).substr(0, 40)};
    AssetPathCache& copies = AssetPathCache::Instance();
    copies.InitDB();
    Boot();
    for (const std::string& release : releases) {
        Save.Write("first.ab", release);
        copies.UpdateDBCache("first.ab", "first.ab", "1", AssetPathCache::kDownloaded);
        kBetweenVersions.Clear();
        GameStateMachine::Instance().ChangeState(GameStateID::Loading);
        ASSERT_TRUE(StepUntil([] { return GameStateMachine::Instance().IsIn(GameStateID::Playing); }));
        EXPECT_EQ(Eval("require('ui.panel')"), "first");
        EXPECT_FALSE(FileExists(Save / "first.ab"));
        copies.ClearCrcDic();
        EXPECT_FALSE(copies.GetFileCrc("first.ab"));
        EXPECT_TRUE(kBetweenVersions.IsSet());
        FinishAssetTasks(*this);
    }
}

} // namespace
} // namespace vantor
