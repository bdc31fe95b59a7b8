/*
 * Runs the sample's play script with its launcher on a virtual display, clicks until the log shows
 * that the game was launched, and waits for the script to end. The log must then hold the tour's
 * steps in the given order, with no error from the launch on.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "engine/world/Time.h"
#include "support/Pace.h"
#include "support/Program.h"
#include "support/ProjectPaths.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <thread>

namespace vantor {
namespace {

// The three programs, a real window and a real mouse. The sample's tour plays on from where the scripts start.
TEST(WholeGameTest, IsPlayedFromTheLauncherToTheQuit) {
    // Declared before the program, so that the display is taken down after it.
    const test::VirtualDisplay display("222x125");
    ASSERT_TRUE(display.IsOpen()) << "Xvfb did not start";
    const test::TempFolder work;
    test::Program play(test::SourcePath("sample/play"), {"--tour", "--launcher", "--size", "222x125", "--rate", "0",
                                                         "--patience", fmt::format("{:.0f}", test::Patience(120)),
                                                         "--bin", test::BuildPath("bin"), "--work", work.GetPath()});
    play.AwaitOutput("Playing the tour");
    const auto readLog = [&] { return ReadFile(work / "tour.log") ? work.Read("tour.log") : ""; };

    // The launcher's button refuses, with an error, until the channels have come.
    constexpr std::string_view kLaunched = "SplashState Enter!";
    const double deadline = engine::Time::GetRealTime() + test::Patience(120);
    // The point clicked is the middle of the 222 pixels across and a little below the middle down.
    // Clicking goes on every 100 ms until the launch is logged or the deadline passes.
    while (!Contains(readLog(), kLaunched)) {
        ASSERT_LT(engine::Time::GetRealTime(), deadline) << readLog();
        ASSERT_EQ(std::system("xdotool mousemove 111 68 click 1"), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(play.Wait(), 0) << play.GetOutput();

    const std::string log = readLog();
    std::size_t position = log.find(kLaunched);
    EXPECT_THAT(log.substr(position), Not(testing::HasSubstr("[error]")));
    for (const char* step :
         {"UpdateResState Enter!", "PlayingState Enter!", "tour: Release 2", "tour: signed in as",
          "tour: a monster entered the view", "tour: the hero arrived", "tour: combat numbers are shown",
          "tour: the cut-scene ended", "tour: the preview avatar walked", "tour: finished"}) {
        // Searching on from the last match is what checks the order: a step logged before its
        // predecessor is not found.
        position = log.find(step, position);
        ASSERT_NE(position, std::string::npos) << "missing or too early: " << step << "\n" << log;
    }
}

} // namespace
} // namespace vantor
