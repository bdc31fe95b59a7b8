/*
 * Boots a release client against a local test server and checks which files are requested, what is
 * downloaded before and during play, and when the new version is stored. The fixture offers
 * version 5 and a script list, and each test adds file lists, priorities or wrong replies before
 * it launches. The outcome is read from the requests the server saw, the funnel points it
 * received, the log and the stored records.
 */
#include "base/Files.h"
#include "boot/update/UpdateResState.h"
#include "core/config/GameConfig.h"
#include "core/config/UserRecord.h"
#include "resources/assets/AssetPathCache.h"
#include "resources/update/ResDownloadMgr.h"
#include "support/TestClient.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using test::TestServer;
using testing::ElementsAre;
using Fault = TestServer::Fault;

struct UpdateStatesTest : testing::Test, test::TestClient {
    // Server is a member, so it is already running when this body asks for its address.
    UpdateStatesTest() {
        Config["GameMode"] = "release";
        Config["ResRawMode"] = "false";
        Config["UpdateResEnable"] = "true";
        Config["ServerUrl"] = Server.GetUrl();
        Config["SecretKey"] = TestServer::kSecret;
        Server.Offer("versionx", "5");
        Server.OfferList("script_list_5.db", "main.ab\n");
    }

    // Each character is one point. The points may arrive in any order, so the two strings are
    // compared as permutations, and a repeated point counts.
    void AwaitFunnelPoints(std::string_view sorted) {
        EXPECT_TRUE(StepUntil([&] {
            const std::string points = Server.GetFunnelPoints();
            return std::is_permutation(points.begin(), points.end(), sorted.begin(), sorted.end());
        })) << Server.GetFunnelPoints();
    }
    void AwaitMessageBox(std::string_view content) {
        ASSERT_TRUE(StepUntil([&] { return Logged.Has("Send Fail"); }));
        EXPECT_TRUE(Logged.Has(fmt::format("提 示: {}", content)));
        // Cleared so that the next wait cannot be met by this failure.
        Logged.Clear();
    }
    // Gives -1 when no version was ever stored, which keeps that case apart from a stored 0.
    static int StoredVersion() { return UserRecord::Instance().GetInt("ResVersion", -1); }

    TestServer Server;
};

// Only main.ab reaches the priority of 10000 and holds up the boot. The other two lie on either
// side of a second limit: 9000 is still fetched during play, 8999 stays in the list. With a file
// outstanding the stored version remains 0 instead of 5.
TEST_F(UpdateStatesTest, AMiniPackageGoesOnDownloadingItsUrgentFilesWhileTheGameRuns) {
    Config["IsMiniPackage"] = "true";
    Config["DownloadPriority"] = "10000";
    // Offer also returns the file's line for the list, so the lines are simply joined.
    Server.OfferList("filelistx2_5.db", Server.Offer("main.ab", "", 10000) + Server.Offer("soon.ab", "s", 9000) +
                                            Server.Offer("later.ab", "l", 8999));
    Boot();
    ASSERT_TRUE(StepUntil([] { return !ResDownloadMgr::Instance().NeedDownload("soon.ab"); }));
    EXPECT_THAT(ResDownloadMgr::Instance().GetDownLoadList(), ElementsAre("later.ab"));
    EXPECT_TRUE(FileExists(Save / "_list.db"));
    EXPECT_EQ(StoredVersion(), 0);
    AwaitFunnelPoints("12345");
}

TEST_F(UpdateStatesTest, FilesBelowTheDownloadPriorityNeitherHoldUpTheBootNorLetTheVersionBeStored) {
    Config["DownloadPriority"] = "10";
    Config["Channel360"] = "true";
    // A priority of 9 is below the 10 that the boot waits for, so later.ab is never requested, yet
    // it still counts as missing.
    Server.OfferList("filelistx2_5.db", Server.Offer("later.ab", "l", 9));
    Boot();
    EXPECT_THAT(Server.TakeRequests(), ElementsAre("audit", "filelistx2_5.db"));
    EXPECT_EQ(StoredVersion(), 0);
    AwaitFunnelPoints("45");
}

TEST_F(UpdateStatesTest, ADevelopmentBuildGoesByTheVersionFile) {
    Config["GameMode"] = "dev";
    Config["VersionUrl"] = Config["ResUrl"] = Server.GetUrl();
    // A file of priority -1 is optional: it is not requested, and version 5 is stored all the
    // same, unlike in the test above.
    Server.OfferList("filelistx2_5.db", Server.Offer("optional.ab", "o", -1));
    Boot();
    EXPECT_THAT(Server.TakeRequests(), ElementsAre("versionx", "filelistx2_5.db"));
    EXPECT_EQ(StoredVersion(), 5);
}

TEST_F(UpdateStatesTest, TheFirstLaunchForgetsEarlierDownloadsAndABadVersionSkipsTheUpdate) {
    AssetPathCache::Instance().InitDB();
    // A record from an earlier installation, made before the boot so that the first launch has
    // something to forget.
    AssetPathCache::Instance().UpdateDBCache("old.ab", "old.ab", "1", 1);
    // "soon" is no version number, so no file list is requested, but the other fields of the reply
    // are still taken over. The charge id comes as a number and is kept as text.
    Server.Misbehave("audit", {.body = R"({"code": "2000", "client_ver": "soon", "res_uri": "r", "state": "1",
                                           "charge_config_id": 9})"});
    Boot();
    EXPECT_THAT(Server.TakeRequests(), ElementsAre("audit"));
    EXPECT_FALSE(AssetPathCache::Instance().GetFileCrc("old.ab"));
    EXPECT_EQ(UserRecord::Instance().GetInt("AppInstall"), 1);
    EXPECT_EQ(GameConfig::GetServerConfig("shenhe"), "1");
    EXPECT_EQ(GameConfig::GetServerConfig("charge_id"), "9");
}

TEST_F(UpdateStatesTest, WithoutServerInformationThePlayerIsToldAfterFourSends) {
    const auto tryAgain = [] { GameStateMachine::Instance().ChangeState(GameStateID::GetServerInfo); };
    Config["SecretKey"] = "wrong";
    Config["UpdateResEnable"] = "false";
    Launch();
    AwaitMessageBox("The request's signature is wrong.");
    EXPECT_EQ(Server.TakeRequests().size(), 4u);
    AwaitFunnelPoints("111");

    GameConfig::SetServerConfig("secret_key", TestServer::kSecret);
    // One reply for each of the four sends, each unusable in its own way: no JSON, no object,
    // fields missing, and a code that reports failure. The third names version 5, which must not
    // be taken over.
    for (const char* reply : {"<html>", "[]", R"({"code": "2000", "client_ver": "5"})", R"({"code": "1"})"})
        Server.Misbehave("audit", {.body = reply});
    tryAgain();
    AwaitMessageBox("连接服务器失败");
    EXPECT_EQ(GameConfig::GetServerConfig("version"), "0");

    // Asking again cannot give an address that the configuration lacks.
    GameConfig::SetServerConfig("admin_url", "");
    // Empties the server's record, so that the check below sees only requests made without an
    // address.
    Server.TakeRequests();
    tryAgain();
    ASSERT_TRUE(StepUntil([&] { return Logged.Has("The game cannot start"); }));
    EXPECT_EQ(Logged.Count(R"(The game cannot start: Give "ServerUrl" in config.json)", Severity::Error), 1);
    EXPECT_FALSE(Logged.Has("Send Fail"));
    EXPECT_TRUE(Server.TakeRequests().empty());

    // With the address back, the same client recovers and needs a single request to reach play.
    GameConfig::SetServerConfig("admin_url", Server.GetUrl());
    tryAgain();
    ASSERT_TRUE(StepUntil([] { return GameStateMachine::Instance().IsIn(GameStateID::Playing); }));
    EXPECT_THAT(Server.TakeRequests(), ElementsAre("audit"));
}

TEST(UpdateTexts, ProgressIsShownInGroupedMegabytes) {
    // 3 << 19 bytes are one and a half times 1 << 20, hence 1.50. The second value is widened to
    // 64 bits before the shift, since it would overflow an int.
    EXPECT_EQ(UpdateResState::FormatProgress("{0:N2}M/{1:N2}M", 3 << 19, std::int64_t{1234567} << 20),
              "1.50M/1,234,567.00M");
}

} // namespace
} // namespace vantor
