/*
 * Drives the event system with simulated pointers and keys and checks which objects react. The
 * fixture is itself the test engine, and mClicks adds up the clicks of the buttons that AddButton
 * made. Hit order is tested apart from events, by asking the raycaster through ForemostAt. Both
 * helpers run a step, so new or changed widgets are up to date before a pointer meets them.
 */
#include "engine/canvas/events/EventSystem.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/events/Raycaster.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/render/Texture2D.h"
#include "support/CanvasBuilder.h"
#include "support/PointerDriver.h"

#include <gmock/gmock.h>

namespace vantor::engine {
namespace {

using namespace test;
using testing::ElementsAre;

// Writes down drag callbacks as one character each, so a single string shows their number and
// order.
class Scroller : public Component, public DragHandler {
public:
    std::string Heard;

    void OnBeginDrag(PointerEvent&) override { Heard += '('; }
    void OnDrag(PointerEvent&) override { Heard += '-'; }
    void OnEndDrag(PointerEvent&) override { Heard += ')'; }
};

struct EventSystemTest : testing::Test, TestEngine {
    EventSystemTest() { SceneObject::Create("events").AddComponent<EventSystem>(); }

    Button& AddButton(Transform& parent, const Rect& area) {
        auto& button = AddTo<Button>(AddImage(parent, area));
        button.Clicked.AddListener([this] { ++mClicks; });
        Step();
        return button;
    }

    // Null when nothing is hit; otherwise the first hit, as the list comes sorted from front to
    // back.
    const SceneObject* ForemostAt(Vec2 point) {
        Step();
        std::vector<PointerHit> hits;
        Raycaster::RaycastAll(point, hits);
        return hits.empty() ? nullptr : hits[0].object.Get();
    }

    RectTransform& mRoot = AddOverlayCanvas();
    PointerDriver mMouse{*this};
    int mClicks = 0;
};

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameUsableButton) {
    Button& button = AddButton(mRoot, {0, 0, 100, 100});
    AddImage(button.GetTransform(), {0, 0, 20, 20});
    Step();
    mMouse.Drag({10, 10}, {90, 90});
    EXPECT_EQ(mClicks, 1) << "a press on a child counts";
    // The click selected the button, and Return presses what is selected.
    mMouse.PressKey(Key::Return);
    EXPECT_EQ(mClicks, 2);

    // Leaving before the release and entering after the press both miss. The second press lands
    // outside and clears the selection, so Return does nothing. A cancelled press ends without a
    // click and gives back the tint.
    mMouse.Drag({50, 50}, {150, 50});
    mMouse.Drag({150, 50}, {50, 50});
    mMouse.PressKey(Key::Return);
    mMouse.Down({50, 50});
    EXPECT_NE(button.GetTargetGraphic()->GetTint(), kWhite);
    Input::PostCancel();
    mMouse.Up();
    EXPECT_EQ(button.GetTargetGraphic()->GetTint(), kWhite);
    AddTo<CanvasGroup>(mRoot).SetInteractable(false);
    mMouse.Click({50, 50});
    EXPECT_EQ(mClicks, 2);
}

TEST_F(EventSystemTest, ADragFurtherUpTakesThePressFromAButton) {
    const auto& scroller = AddTo<Scroller>(mRoot);
    AddButton(mRoot, {0, 0, 100, 100});
    // Five units stay below the drag threshold and still click. Forty go beyond it: the scroller
    // gets a beginning, two moves and an end, and the button loses its click.
    mMouse.Drag({50, 50}, {55, 50});
    EXPECT_EQ(mClicks, 1);

    mMouse.Drag({50, 50}, {90, 50});
    EXPECT_EQ(mClicks, 1);
    EXPECT_EQ(scroller.Heard, "(--)");
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtonsAndAListenerMayDestroyEverything) {
    AddButton(mRoot, {0, 0, 100, 100});
    AddButton(mRoot, {100, 0, 100, 100}).Clicked.AddListener([&] { DestroyNow(mRoot.GetSceneObject()); });
    PointerDriver left(*this, 0), right(*this, 1);
    left.Down({50, 50});
    right.Down({150, 50});
    left.Up();
    left.Down({50, 50});
    // This click destroys the canvas while the left finger still holds the other button, so the
    // last release finds its target gone and must not count.
    right.Up();
    left.Up();
    EXPECT_EQ(mClicks, 2);
}

TEST_F(EventSystemTest, WhatIsDrawnLastIsHitFirst) {
    Image& back = AddImage(mRoot, {0, 0, 100, 100});
    Image& front = AddImage(mRoot, {0, 0, 100, 100});
    EXPECT_EQ(ForemostAt({50, 50}), &front.GetSceneObject());
    front.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(ForemostAt({50, 50}), &back.GetSceneObject());

    auto& canvas = AddTo<Canvas>(front);
    canvas.SetSortingOrder(1);
    canvas.SetOverrideSorting(true);
    EXPECT_EQ(ForemostAt({50, 50}), &front.GetSceneObject());
    canvas.SetEnabled(false);
    EXPECT_EQ(ForemostAt({50, 50}), &back.GetSceneObject());
    // Front is not hit either: its disabled canvas takes it out instead of handing it back to the
    // root canvas.
    back.SetRaycastTarget(false);
    EXPECT_EQ(ForemostAt({50, 50}), nullptr);
}

TEST_F(EventSystemTest, MasksGroupsAndClearPixelsLetPointersPass) {
    auto& mask = AddWidget<RectMask>(mRoot, {0, 0, 100, 50});
    Image& image = AddImage(mask.GetTransform(), {0, 0, 100, 100});
    EXPECT_NE(ForemostAt({25, 25}), nullptr);
    EXPECT_EQ(ForemostAt({25, 75}), nullptr);

    auto& halfClear = Create<Texture2D>(2, 1);
    // Pixel 0 stays as created, and the next check relies on that being clear. Across 100 units,
    // 25 falls on pixel 0 and 75 on pixel 1.
    halfClear.SetPixel(1, 0, kWhite);
    image.SetSprite(&Create<Sprite>(halfClear));
    image.AlphaHitThreshold = 0.5f;
    EXPECT_EQ(ForemostAt({25, 25}), nullptr);
    EXPECT_NE(ForemostAt({75, 25}), nullptr);

    AddTo<CanvasGroup>(mask).SetBlocksRaycasts(false);
    EXPECT_EQ(ForemostAt({75, 25}), nullptr);
}

TEST_F(EventSystemTest, AToggleFlipsAndShowsItsMark) {
    auto& toggle = AddTo<Toggle>(AddImage(mRoot, {0, 0, 100, 100}));
    toggle.SetMark(&AddImage(toggle.GetTransform(), {0, 0, 10, 10}));
    std::vector<bool> heard;
    toggle.ValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    Step();
    EXPECT_EQ(toggle.GetMark()->GetTint().a, 0);

    mMouse.Click({50, 50});
    EXPECT_EQ(toggle.GetMark()->GetTint().a, 1);
    toggle.SetOn(true);
    toggle.SetOn(false);
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(EventSystemTest, ASliderFollowsThePointerAndTheKeysWithinItsRange) {
    auto& slider = AddTo<Slider>(AddImage(mRoot, {100, 0, 200, 20}));
    RectTransform& fill = AddRect(slider.GetTransform(), {});
    slider.SetFill(&fill);
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    std::vector<float> heard;
    slider.ValueChanged.AddListener([&](float value) { heard.push_back(value); });
    Step();

    // A unit is 20 wide, so 143 gives 2.15, rounded to 2. Halfway, at 271.5, the value is 8.575,
    // rounded to 9, and 400 is held at 10. Left steps back to 9, the lower maximum pulls that down
    // to 5, and at last 1 of 5 fills 40 of 200.
    mMouse.Drag({143, 10}, {400, 10});
    mMouse.PressKey(Key::Left);
    slider.SetMaxValue(5);
    slider.SetValue(1);
    EXPECT_THAT(heard, ElementsAre(2, 9, 10, 9, 5, 1));
    EXPECT_EQ(WorldRectOf(fill), (Rect{100, 0, 40, 20}));
}

} // namespace
} // namespace vantor::engine
