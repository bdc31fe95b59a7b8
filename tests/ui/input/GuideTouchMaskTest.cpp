/*
 * Puts a half-black cover with a guide over a red target and checks that the hole it opens matches
 * the target both in pixels and in the clicks it reports.
 */
#include "ui/input/GuideTouchMask.h"

#include "support/CanvasBuilder.h"
#include "support/PixelTest.h"
#include "support/PointerDriver.h"
#include "support/SampleShaders.h"
#include "ui/root/UIManager.h"

namespace vantor {
namespace {

using namespace engine;
using namespace test;

/// Narrower than the design, with ten units of the canvas to a pixel or so.
struct GuideTouchMaskTest : PixelTest {
    GuideTouchMaskTest() : PixelTest(133, 100) {}
};

TEST_F(GuideTouchMaskTest, TheHoleThatIsDrawnIsTheTargetAndIsWhereClicksCount) {
    LoadShaderList(*this, "shader/extra.ab", {"ui_guide"});
    UIManager::Instance().Start();
    RectTransform& root = *UIManager::Instance().GetUIRoot();
    const Image& target = AddImage(root, {900, 200, 300, 100}, kRed);
    Image& cover = AddImage(root, {}, {0, 0, 0, 0.5f});
    cover.GetRectTransform().Stretch();
    auto& guide = AddTo<GuideTouchMask>(cover);
    // The cover darkens the target, so no pure red is left until the hole opens.
    EXPECT_EQ(CountPixels(Capture(), kRed), 0);

    guide.SetTarget(target.GetSceneObject());
    const Picture screen = Capture();
    EXPECT_EQ(CountPixels(screen, kRed), 30 * 10);
    EXPECT_EQ(CountPixels(screen, {0.5f, 0.5f, 0.5f}), 133 * 100 - 30 * 10);

    int clicks = 0;
    guide.onClick = [&] { ++clicks; };
    // The hole spans roughly pixels 90 to 120 across, so 91 and 118 count while 88 and 121 miss.
    for (const float x : {88, 91, 118, 121})
        PointerDriver(*this).Click({x, 25});
    EXPECT_EQ(clicks, 2);

    // The handle turns false because the material goes with the guide, though the cover lives on.
    const Ref<Material> material = cover.GetMaterial();
    DestroyNow(guide);
    EXPECT_FALSE(material);
}

} // namespace
} // namespace vantor
