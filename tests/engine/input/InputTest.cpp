/*
 * Posts raw input and checks what each frame makes of it. Posted events wait until Step begins a
 * frame, so a test can queue several and then look at the frames one by one. The last test goes
 * one level up and lets a recognizer turn pointer moves into taps, swipes and pinches.
 */
#include "engine/input/GestureRecognizer.h"
#include "engine/world/SceneObject.h"
#include "support/PointerDriver.h"

#include <gmock/gmock.h>

namespace vantor::engine {
namespace {

using testing::ElementsAre;

struct InputTest : testing::Test, test::TestEngine {};

TEST_F(InputTest, PressesPostedWithinOneFrameEachGetTheirOwnFrames) {
    // All four events are queued before the first frame. The same pointer cannot begin and end in
    // one frame, so they spread over four, and the loop runs until no touch is left.
    for (const float x : {10, 20}) {
        Input::PostPointerDown(0, {x, 0});
        Input::PostPointerUp(0, {x + 1, 0});
    }
    std::vector<std::pair<PointerPhase, float>> seen;
    for (Step(); !Input::GetTouches().empty(); Step())
        seen.emplace_back(Input::GetTouches()[0].phase, Input::GetTouches()[0].position.x);

    using testing::Pair;
    EXPECT_THAT(seen, ElementsAre(Pair(PointerPhase::Began, 10), Pair(PointerPhase::Ended, 11),
                                  Pair(PointerPhase::Began, 20), Pair(PointerPhase::Ended, 21)));
}

TEST_F(InputTest, TheMouseIsAPointerOnlyWhilePressedAndNeverATouch) {
    test::PointerDriver mouse(*this);
    mouse.MoveTo({5, 6});
    EXPECT_EQ(Input::GetMousePosition(), Vec2(5, 6));
    EXPECT_TRUE(Input::GetPointers().empty());

    mouse.Down({5, 6});
    // Pointer 3 is a finger and counts as pointer and touch alike, while the pressed mouse is a
    // pointer only.
    test::PointerDriver(*this, 3).Down({1, 1});
    ASSERT_EQ(Input::GetPointers().size(), 2u);
    ASSERT_EQ(Input::GetTouches().size(), 1u);
    EXPECT_EQ(Input::GetTouches()[0].id, 3);
}

TEST_F(InputTest, KeysStayHeldUntilReleasedOrCanceledAndTypingKeepsItsOrder) {
    Input::PostText("好");
    Input::PostKey(Key::Backspace, true);
    Input::PostWheel(2);
    Step();
    // Text and keys share one list, so a Backspace after a character is also handled after it.
    ASSERT_EQ(Input::GetKeystrokes().size(), 2u);
    EXPECT_EQ(Input::GetKeystrokes()[0].text, "好");
    EXPECT_TRUE(Input::WasKeyPressed(Key::Backspace));
    // A posted wheel value arrives as a tenth, and for one frame only.
    EXPECT_FLOAT_EQ(Input::GetWheel(), 0.2f);

    Step();
    EXPECT_TRUE(Input::IsKeyHeld(Key::Backspace));
    EXPECT_FALSE(Input::WasKeyPressed(Key::Backspace));
    EXPECT_EQ(Input::GetWheel(), 0);

    // No release was posted: canceling alone lets go of the held keys.
    Input::PostCancel();
    Step();
    EXPECT_FALSE(Input::IsKeyHeld(Key::Backspace));
}

TEST_F(InputTest, GesturesAreToldApart) {
    auto& gestures = SceneObject::Create("gestures").AddComponent<GestureRecognizer>();
    std::vector<std::string> heard;
    gestures.Tapped.AddListener([&](Vec2 at) { heard.push_back(fmt::format("tap {}", at.x)); });
    gestures.Swiped.AddListener([&](Vec2 by) { heard.push_back(fmt::format("swipe {}", by.x)); });
    gestures.Pinched.AddListener([&](float by) { heard.push_back(fmt::format("pinch {}", by)); });
    test::PointerDriver first(*this, 0), second(*this, 1);

    first.Click({100, 100});
    first.Drag({100, 100}, {160, 100});
    first.Down({100, 100});
    // The drag moves in two steps of 20, so the distance to the first finger grows from 100 to 120
    // and 140. While two fingers are down there are no swipes, and the one that remains afterwards
    // causes neither a swipe nor a tap.
    second.Drag({200, 100}, {240, 100});
    first.MoveTo({0, 0});
    first.Up();

    EXPECT_THAT(heard, ElementsAre("tap 100", "swipe 30", "swipe 30", "pinch 20", "pinch 20"));
}

} // namespace
} // namespace vantor::engine
