/*
 * Places rectangles on an overlay canvas of 400 by 300 and checks where they end up. The tests
 * change anchors, offsets and parents, or copy a template, and mostly read the outcome back
 * through WorldRectOf, so the layout is seen from outside. The last test hands the same canvas to
 * a camera and lets a scaler derive its size from the screen.
 */
#include "engine/canvas/CanvasScaler.h"
#include "engine/render/Camera.h"
#include "engine/world/Instantiate.h"
#include "engine/world/Screen.h"
#include "support/CanvasBuilder.h"
#include "support/Documents.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace vantor::engine {
namespace {

using namespace test;

struct RectTransformTest : testing::Test, TestEngine {
    RectTransformTest() : TestEngine(DisplayMode::None, 400, 300) {}

    RectTransform& mRoot = AddOverlayCanvas();
};

TEST_F(RectTransformTest, FollowsItsParentByItsAnchors) {
    RectTransform& panel = AddRect(mRoot, {10, 20, 100, 50});
    RectTransform& bar = AddRect(panel, {});
    // Both anchors lie on the top edge of the panel, which spans 10 to 110 by 20 to 70. So the
    // left is 10 + 5 = 15, the bottom 70 - 10 = 60 and the width 100 - 5 - 5 = 90.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({5, -10}, {-5, 0});
    EXPECT_EQ(WorldRectOf(bar), (Rect{15, 60, 90, 10}));

    panel.SetOffsetMax({210, 120});
    EXPECT_EQ(WorldRectOf(bar), (Rect{15, 110, 190, 10}));

    // Moving a rectangle shifts its offsets and leaves the anchors alone: 5 + 3 = 8.
    bar.SetPosition(bar.GetPosition() + Vec3(3, 0, 0));
    EXPECT_EQ(bar.GetOffsetMin(), Vec2(8, -10));
}

TEST_F(RectTransformTest, ReparentingKeepsEitherThePlaceOrTheAnchoring) {
    RectTransform& target = AddRect(mRoot, {200, 100, 100, 100});
    RectTransform& kept = AddRect(mRoot, {});
    RectTransform& moved = AddRect(mRoot, {});
    kept.Stretch();
    moved.Stretch();

    kept.SetParent(&target, true);
    moved.SetParent(&target, false);
    EXPECT_EQ(WorldRectOf(kept), WorldRectOf(mRoot));
    EXPECT_EQ(WorldRectOf(moved), WorldRectOf(target));
}

TEST_F(RectTransformTest, AWidgetTurnsAPlainTransformIntoOneWithoutBreakingReferences) {
    SceneObject& object = SceneObject::Create("plain");
    object.GetTransform().SetLocalPosition({1, 2, 3});
    const Ref<Transform> before = object.GetTransform();
    RectTransform& child = AddRect(*before, {0, 0, 10, 10});

    const RectTransform& rect = object.AddComponent<Image>().GetRectTransform();
    EXPECT_EQ(before.Get(), &rect);
    EXPECT_EQ(rect.GetLocalPosition(), Vec3(1, 2, 3));
    // The new rectangle is 100 by 100 around its pivot at (1, 2), so the corner from which the
    // child is placed lies at (1 - 50, 2 - 50).
    EXPECT_EQ(WorldRectOf(child), (Rect{-49, -48, 10, 10}));
}

TEST_F(RectTransformTest, ATemplateIsPlacedAgainstTheParentOfEachCopy) {
    auto& tree =
        Documents().Add<SceneObject>("view", R"({"type": "SceneObject", "components": [{"type": "RectTransform",
        "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]}], "children": [{"components": [
        {"type": "Image"}, {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
        "sizeDelta": [30, 40]}]}]})");

    const Transform& view = Instantiate(tree, &mRoot).GetTransform();
    // The stretched view is 20 smaller than the canvas each way and spans 10 to 390 by 10 to 290.
    // Its child hangs in the lower right corner by its own lower right corner, hence 390 - 30 =
    // 360.
    EXPECT_EQ(WorldRectOf(*Cast<RectTransform>(&view.GetChild(0))), (Rect{360, 10, 30, 40}));
}

TEST_F(RectTransformTest, AScaledCanvasCoversItsCamerasViewWhateverTheLensAndTheScreen) {
    Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
    camera.GetTransform().SetEulerAngles({20, 50, 0});
    Canvas& canvas = *mRoot.GetComponent<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::Camera);
    canvas.SetCamera(&camera);
    AddTo<CanvasScaler>(canvas).SetReferenceResolution({800, 800});
    // The width decides the scale: 400 / 800 = 0.5, which makes the height 300 / 0.5 = 600. On the
    // later screen of 200 by 400 it is 0.25, and the height 1600.
    EXPECT_EQ(mRoot.GetSize(), Vec2(800, 600));

    Screen::SetSize(200, 400);
    for (const bool orthographic : {false, true}) {
        camera.SetOrthographic(orthographic);
        Step();
        EXPECT_EQ(mRoot.GetSize(), Vec2(800, 1600));
        // Local points count from the middle of the canvas: 200 / 0.25 - 400 = 400 and 100 / 0.25
        // - 800 = -400.
        EXPECT_LT(glm::distance(mRoot.ScreenToLocal({200, 100}, &camera).value(), Vec2(400, -400)), 0.1f);
    }
}

} // namespace
} // namespace vantor::engine
