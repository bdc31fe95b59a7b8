/*
 * Sends clicks and a key through a virtual X display to a real window and checks that a button
 * gets them.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/events/EventSystem.h"
#include "support/CanvasBuilder.h"
#include "support/TestEngine.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

namespace vantor::engine {
namespace {

using namespace test;

TEST(RealWindowTest, AClickAndAKeyOfTheWindowSystemReachAButton) {
    // The window fills the display, so both count pixels alike, though the display does from the top.
    const VirtualDisplay display("200x100");
    ASSERT_TRUE(display.IsOpen()) << "Xvfb did not start";
    TestEngine engine(DisplayMode::Window, 200, 100);
    SceneObject::Create("events").AddComponent<EventSystem>();
    int clicks = 0;
    AddTo<Button>(AddImage(AddOverlayCanvas(), {140, 70, 40, 20})).Clicked.AddListener([&] { ++clicks; });
    engine.Step(2);

    // Counted from the bottom, the first click is at 20 and misses, the second at 80 and hits.
    // Events arrive in their own time, hence the stepping until they show.
    ASSERT_EQ(std::system("xdotool mousemove 160 80 click 1 mousemove 160 20 click 1"), 0);
    ASSERT_TRUE(engine.StepUntil([&] { return clicks > 0; }));
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Input::GetMousePosition().y, 80, 1);

    ASSERT_EQ(std::system("xdotool key Return"), 0);
    EXPECT_TRUE(engine.StepUntil([&] { return clicks == 2; }));
}

} // namespace
} // namespace vantor::engine
