#include "base/Files.h"
#include "core/GameTool.h"
#include "core/config/GameConfig.h"
#include "core/log/Logger.h"
#include "core/log/VantorLogger.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/SceneObject.h"
#include "platform/VoiceManager.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vantor {
namespace {

using namespace engine;

struct Writer {
    const char* name;
    bool isFolder;
    /// Planting the link between the two steps is planting it during the run.
    bool plantedWhileRunning;
    std::function<void()> start;
    std::function<void()> write;
};

void Nothing() {}

void StartFileLog() {
    GameConfig::SetClientConfig("LogMode", std::to_string(static_cast<int>(Logger::LogMode::File)));
    GameConfig::SetClientConfig("LogLevel", "1");
    SceneObject::Create("host").AddComponent<Logger>();
}

void Record() {
    VoiceManager& voice = VoiceManager::Instance();
    voice.Start();
    voice.InitEngine("id", "key", 0);
    voice.StartRecord(1);
    voice.StopRecord();
    voice.UploadFile(1);
    voice.Update();
}

// Whatever the link leads to, a folder or a file, it is found as it was: every writer below the writable folder stays
// in it, and says so where it cannot.
TEST(WritableFolderTest, ALinkAtTheNameOfAnyWriterTakesNothingOutside) {
    const Writer writers[] = {
        {"outLog.txt", false, false, StartFileLog, [] { Log::Info("secret"); }},
        {"outLog.txt", false, true, StartFileLog, [] { Log::Info("secret"); }},
        {"Logs", true, false, Nothing, [] { VantorLogger::Instance().Start(), VantorLogger::Instance().Stop(); }},
        {"screen_shots", true, false, Nothing,
         [] { GameTool::EncodeRenderTextureToPNGInPersistentDataPath(&Create<RenderTexture>(4, 4), "a.png"); }},
        {"record_file", true, false, Nothing, Record},
        {"voice_service", true, false, Nothing, Record},
    };
    for (const Writer& writer : writers) {
        const std::string name = fmt::format("{}{}", writer.name, writer.plantedWhileRunning ? " while running" : "");
        test::TestEngine client(DisplayMode::Offscreen, 16, 16);
        const test::TempFolder outside;
        const std::string target = writer.isFolder ? outside / "folder" : outside.Write("file", "theirs");
        if (writer.isFolder)
            std::filesystem::create_directory(target);
        const auto plant = [&] {
            std::filesystem::remove(client.Save / writer.name);
            std::filesystem::create_symlink(target, client.Save / writer.name);
        };
        if (!writer.plantedWhileRunning)
            plant();
        writer.start();
        client.Step();
        if (writer.plantedWhileRunning)
            plant();
        writer.write();
        client.Step();

        if (writer.isFolder) {
            EXPECT_EQ(ListFiles(target, Depth::All), std::vector<std::string>()) << name;
            EXPECT_TRUE(client.Logged.Has("it is a link")) << name;
        } else {
            EXPECT_EQ(outside.Read("file"), "theirs") << name;
        }
        // A link found at the start is replaced by the writer's own file; one planted later is left to whoever put it.
        const bool replaced = !writer.isFolder && !writer.plantedWhileRunning;
        EXPECT_NE(std::filesystem::is_symlink(client.Save / writer.name), replaced) << name;
        if (replaced) {
            EXPECT_EQ(client.Save.Read(writer.name), "secret\n") << name;
        }
        VoiceManager::DestroyInstance();
        GameConfig::SetClientConfig("LogMode", "0");
    }
}

} // namespace
} // namespace vantor
