/*
 * Draws a huge red quad below two nested masks and counts the red pixels that each clipper lets
 * through.
 */
#include "engine/canvas/graphics/Mask.h"
#include "support/CanvasBuilder.h"
#include "support/PixelTest.h"
#include "ui/layout/UIEffectController.h"
#include "ui/layout/UIRectMaskController.h"
#include "ui/root/UIManager.h"

namespace vantor {
namespace {

using namespace engine;
using namespace test;

/// Ten units of the canvas to a pixel.
struct RendererClipperTest : PixelTest {
    RendererClipperTest() : PixelTest(150, 75) {}
};

TEST_F(RendererClipperTest, AnEffectShowsOnlyInsideTheMasksAboveIt) {
    UIManager::Instance().Start();
    auto& rectMask = AddWidget<RectMask>(*UIManager::Instance().GetUIRoot(), {100, 100, 400, 300});
    auto& mask = AddWidget<Mask>(rectMask.GetTransform(), {200, 0, 400, 100});

    // At 5000 units the quad overfills the screen, so the masks alone decide what is seen.
    SceneObject& effect = AddShape(Primitive::Quad, kRed, {}, Vec3(5000));
    effect.SetLayer(5);
    effect.GetComponent<Renderer>()->GetSharedMaterial()->SetShader(&LoadSampleShader("ui_effect"));
    effect.AddComponent<UIEffectController>();
    effect.GetTransform().SetParent(&mask.GetTransform(), false);
    // Only the Mask clips so far: 400 by 100 units are 40 by 10 pixels.
    EXPECT_EQ(CountPixels(Capture(), kRed), 40 * 10);

    effect.AddComponent<UIRectMaskController>().ChangeMaterialMask();
    // The RectMask ends at x = 500 and the Mask starts at 100 + 200 = 300, so 200 units or 20
    // pixels remain across.
    EXPECT_EQ(CountPixels(Capture(), kRed), 20 * 10);
}

} // namespace
} // namespace vantor
