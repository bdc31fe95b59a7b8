/*
 * Tests the voice manager in a booted client whose engine is a partly mocked local one. Calls made
 * on the manager are checked by the arguments that reach the engine. In the other direction,
 * completions queued in the engine are polled during a client step and seen through Lua callbacks.
 */
#include "platform/VoiceManager.h"

#include "boot/AppDelegate.h"
#include "engine/voice/LocalVoiceEngine.h"
#include "support/TestClient.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using engine::VoiceCode;
using engine::VoiceCompletion;

struct Service : engine::LocalVoiceEngine {
    Service() : LocalVoiceEngine("", nullptr) {}

    MOCK_METHOD(VoiceCode, SetAppInfo, (const std::string&, const std::string&, const std::string&), (override));
    MOCK_METHOD(VoiceCode, SpeechToText, (const std::string&, int, int), (override));
    MOCK_METHOD(VoiceCode, StopRecording, (), (override));
    // Hands over each queued completion once and leaves the queue empty for the next poll.
    std::vector<VoiceCompletion> Poll() override { return std::exchange(Due, {}); }

    std::vector<VoiceCompletion> Due;
};

/// What the local service cannot show: the arguments that a real one depends on, and the answers that only it gives.
struct VoiceManagerTest : testing::Test, test::TestClient {
    VoiceManagerTest() {
        Config["VoiceEngineAppId"] = "configured-id";
        Config["VoiceEngineAppKey"] = "configured-key";
        Boot();
        // The factory must be set before the manager asks for its engine. It wraps the same raw
        // pointer on each call, so it may run only once.
        engine::VoiceEngine::SetFactory([this] { return std::unique_ptr<engine::VoiceEngine>(Fake); });
        testing::Mock::AllowLeak(Fake); // The manager keeps it for good.
        VoiceManager::Instance().Start();
    }
    // The fake is not destroyed with the test, so its expectations have to be verified by hand.
    ~VoiceManagerTest() override { testing::Mock::VerifyAndClearExpectations(Fake); }

    Service* Fake = new testing::NiceMock<Service>;
};

TEST_F(VoiceManagerTest, GivesTheServiceWhatItNeedsAndStopsWithTheApplication) {
    // The empty id and key passed below make the manager fall back to the configured ones.
    EXPECT_CALL(*Fake, SetAppInfo("configured-id", "configured-key", testing::MatchesRegex("[0-9]{10}")));
    VoiceManager::Instance().InitEngine("", "", 1);
    EXPECT_FALSE(Logged.Has("configured-key"));

    EXPECT_CALL(*Fake, SpeechToText("id", 0, 6000));
    VoiceManager::Instance().SetLanguage(3);
    VoiceManager::Instance().SpeechToText("id");

    // Nothing was recorded, yet Destroy must still reach StopRecording.
    EXPECT_CALL(*Fake, StopRecording());
    AppDelegate::Instance().Destroy();
}

TEST_F(VoiceManagerTest, OnlyTheCodesOfSuccessCountAsSuccess) {
    TestClient::Run(R"(heard = ""
        local voice = VantorClient.VoiceManager.GetInstance()
        local function hear(ok, id, text) heard = string.format("%s %s,%s,%s", heard, ok, id, text) end
        voice:SetSpeechToTextCompleteCallback(hear)
        voice:SetUploadRecordFileCompleteCallback(hear))");
    using Of = VoiceCompletion::Of;
    // The number in recording5.dat reaches Lua as 5. recording.dat has none, so its completion is
    // logged and not heard, even with a code of success.
    Fake->Due = {{Of::MessageKey, VoiceCode{12290}},
                 {Of::SpeechToText, VoiceCode{16385}, "", "a", "你好"},
                 {Of::SpeechToText, VoiceCode{16386}, "", "b", "你"},
                 {Of::Upload, VoiceCode{12293}, Save / "record_file/recording.dat", "c"},
                 {Of::Upload, VoiceCode{12294}, Save / "record_file/recording5.dat", "d"},
                 {Of::Download, VoiceCode{12295}, "", "nobody listens"}};
    Step();
    EXPECT_EQ(Eval("heard"), " true,a,你好 false,b,你 false,5,d");
    EXPECT_TRUE(Logged.Has("is not a recording"));
    EXPECT_FALSE(VoiceManager::Instance().IsEngineReady());
}

} // namespace
} // namespace vantor
