#include "engine/canvas/controls/Button.h"
#include "engine/canvas/events/EventSystem.h"
#include "support/CanvasBuilder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace vantor::engine {
namespace {

using namespace test;

/// An X server of its own on a free display, which the process then uses.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& size) {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        const std::string writeEnd = std::to_string(ends[1]), screen = size + "x24";
        mServer = fork();
        if (mServer == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   "-noreset", nullptr);
            _exit(127);
        }
        close(ends[1]);
        // The server writes its number and a line end once it is ready.
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            mNumber += digit;
        close(ends[0]);
        setenv("DISPLAY", (":" + mNumber).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    ~VirtualDisplay() {
        if (mServer > 0) {
            kill(mServer, SIGTERM);
            waitpid(mServer, nullptr, 0);
        }
    }

    bool IsOpen() const { return !mNumber.empty(); }

private:
    pid_t mServer = -1;
    std::string mNumber;
};

TEST(RealWindowTest, AClickAndAKeyOfTheWindowSystemReachAButton) {
    // The window fills the display, so both count pixels alike, though the display does from the top.
    const VirtualDisplay display("200x100");
    ASSERT_TRUE(display.IsOpen()) << "Xvfb did not start";
    TestEngine engine(DisplayMode::Window, 200, 100);
    SceneObject::Create("events").AddComponent<EventSystem>();
    int clicks = 0;
    AddTo<Button>(AddImage(AddOverlayCanvas(), {140, 70, 40, 20})).Clicked.AddListener([&] { ++clicks; });
    engine.Step(2);

    ASSERT_EQ(std::system("xdotool mousemove 160 80 click 1 mousemove 160 20 click 1"), 0);
    ASSERT_TRUE(engine.StepUntil([&] { return clicks > 0; }));
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Input::GetMousePosition().y, 80, 1);

    ASSERT_EQ(std::system("xdotool key Return"), 0);
    EXPECT_TRUE(engine.StepUntil([&] { return clicks == 2; }));
}

} // namespace
} // namespace vantor::engine
