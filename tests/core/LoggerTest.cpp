/*
 * Checks the two log writers: Logger, a component that shows messages on screen or collects them
 * for a file, and VantorLogger, which writes a dated file at once. Logger takes its mode and level
 * from GameConfig and works with the frames, so its tests step the engine between logging and
 * looking. VantorLogger is started and stopped by hand and needs no frame.
 */
#include "core/log/Logger.h"

#include "base/Files.h"
#include "core/config/GameConfig.h"
#include "core/log/VantorLogger.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Screen.h"
#include "support/PointerDriver.h"

#include <gmock/gmock.h>

#include <thread>

namespace vantor {
namespace {

using namespace engine;

class LoggerTest : public testing::Test, public test::TestEngine {
protected:
    Logger& StartLogger(Logger::LogMode mode, int level) {
        // The settings are written before the component is added, and the step lets it start with
        // them.
        GameConfig::SetClientConfig("LogMode", std::to_string(static_cast<int>(mode)));
        GameConfig::SetClientConfig("LogLevel", std::to_string(level));
        auto& logger = SceneObject::Create("host").AddComponent<Logger>();
        Step();
        return logger;
    }
};

TEST_F(LoggerTest, TheFileStartsEmptyAndGetsWhatTheLevelKeepsEachFrame) {
    // The level is the least severity kept, from 1 for information to 3 for errors; 0 and 9 keep
    // nothing. The file is the same in each round, so leftovers would show.
    for (const auto& [level, expected] : {std::pair(1, "i\nw\ne\n"), {2, "w\ne\n"}, {3, "e\n"}, {0, ""}, {9, ""}}) {
        Logger& logger = StartLogger(Logger::LogMode::File, level);
        Log::Info("i");
        Step();
        Log::Warning("w");
        // Missing from every expected text, because the logger drops this message even at a level
        // that keeps errors.
        Log::Error("Failed to read data for the AssetBundle 'x'");
        Log::Error("e");
        Step();
        EXPECT_EQ(AsText(ReadFile(Save / "outLog.txt").value_or(Bytes())), expected) << level;
        EXPECT_TRUE(logger.GetEntries().empty());
        DestroyNow(logger);
    }
}

TEST_F(LoggerTest, AFloodIsCutForTheScreenButReachesTheFileWhole) {
    const Logger& screen = StartLogger(Logger::LogMode::Screen, 1);
    Logger& file = StartLogger(Logger::LogMode::File, 1);
    std::thread flood([] {
        for (int i = 0; i < 1500; ++i)
            Log::Info("{}", i);
    });
    // This frame runs while the thread may still be logging, so messages arrive before, during and
    // after it.
    Step();
    flood.join();
    // No step follows the join, so destroying the logger has to write whatever is still waiting.
    DestroyNow(file);
    EXPECT_EQ(std::ranges::count(Save.Read("outLog.txt"), '\n'), 1500);
    EXPECT_EQ(screen.GetEntries().size(), 1000u);
    // Of 1500 messages the screen keeps the newest 1000, so the first one left is number 500.
    EXPECT_EQ(screen.GetEntries().front().msg, "500");
}

TEST_F(LoggerTest, ClearEmptiesTheOverlayAndHidesItForTenSeconds) {
    const Logger& logger = StartLogger(Logger::LogMode::Screen, 2);
    // True means that the click hit the clear button; while the overlay is hidden the click misses
    // and the warning stays.
    const auto warnAndClickClear = [&] {
        Log::Warning("careful");
        test::PointerDriver(*this).Click({20, Screen::GetHeight() - 45});
        return logger.GetEntries().empty();
    };
    EXPECT_TRUE(warnAndClickClear());
    Step(1, 9.5f);
    EXPECT_FALSE(warnAndClickClear());
    // Together with the 9.5 seconds above this makes ten, and the button can be hit again.
    Step(1, 0.5f);
    EXPECT_TRUE(warnAndClickClear());
}

TEST_F(LoggerTest, TheDatedFileHoldsEachMessageAsSoonAsItIsLogged) {
    VantorLogger::Instance().Start();
    Log::Warning("注意");
    // Read without a step in between: the message must already be in the file.
    const std::string name = ListFiles(Save / "Logs", Depth::All).at(0);
    EXPECT_THAT(name, testing::MatchesRegex("[0-9]{4}-..-.._.._.._.._Log.txt"));
    EXPECT_THAT(Save.Read("Logs/" + name), testing::MatchesRegex("[0-9]{4}-..-.. ..:..:.. 【Warning】:\n注意\n\n"));
    VantorLogger::Instance().Stop();
    Log::Info("too late");
    // The closing line is still the end of the file, so the message logged after Stop was not
    // added.
    EXPECT_THAT(Save.Read("Logs/" + name), testing::EndsWith("日志写入结束 ===============================\n\n"));
}

} // namespace
} // namespace vantor
