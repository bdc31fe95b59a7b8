/*
 * Draws a lens flare on a 128 by 64 screen and reads its sprites back as pixels. The sun's place
 * on the screen sets the brightness, and occluders or clouds scale it down further. The fixture's
 * flare data is shared with the component under test, so a test can change it before or after
 * AddSun(). The last tests check that the flare takes its commands off the camera and frees what
 * it made.
 */
#include "rendering/flare/LensFare.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/world/ObjectTable.h"
#include "support/PixelTest.h"

namespace vantor {
namespace {

using namespace engine;
using namespace test;

/// With a view of 90 degrees on a screen twice as wide as high, the sun is at (0.25, 0.5), which is pixel (80, 48)
/// and gives a fade of 0.5.
const Vec3 kToSun = Normalized({0.5f, 0.5f, 1});
// A white sprite at that fade of 0.5.
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

class LensFlare : public PixelTest {
protected:
    LensFlare() : PixelTest(128, 64) {
        mCamera.SetFieldOfView(90);
        mCamera.SetCullingMask(0); // Occluders hide the sun without showing.
        mData.sunTexure = BuiltIn::GetWhiteTexture();
        mData.shader = LoadSampleShader("flare_occluder");
        mData.shaderAvg = LoadSampleShader("flare_average");
        mData.shaderSpr = LoadSampleShader("flare_sprite");
        mData.elements = {{.distance = 0, .scale = 0.1f}};
    }

    LensFare& AddSun() {
        LensFare& flare = SceneObject::Create("sun").AddComponent<LensFare>();
        // The object stands at the origin and looks away from the sun, as a light shines from it.
        flare.GetTransform().LookAt(-kToSun);
        // Shared and not copied: a later change to mData reaches this flare.
        flare.Data = mData;
        return flare;
    }

    /// Once the occluders have been looked at again.
    Color32 SettledSun() {
        // Occluders aren't looked at in each frame, so a change shows only after a few steps.
        Step(6);
        return Capture().At(80, 48);
    }

    Camera& mCamera = AddCamera({});
    LensFareData& mData = Create<LensFareData>();
};

TEST(LensFlareFade, FollowsTheSunsPlaceOnTheScreen) {
    // The fade isn't clamped: 0 in the middle of the screen, still 0.34 just past the lower edge,
    // and below 0 far out at the side.
    for (const auto& [sun, fade] :
         {std::pair(Vec2(0.5f, 0.8f), 0.45f), {{0, -1.1f}, 0.34f}, {{-3, 0.5f}, -0.1f}, {{0, 0}, 0}})
        EXPECT_NEAR(LensFare::GetFade(sun), fade, 1e-4f);
}

TEST_F(LensFlare, SpritesLieOnTheLineThroughTheMiddleInOneDraw) {
    // Distance runs from the sun through the middle: 0 is pixel (80, 48), 1 is (64, 32) and 2 is
    // the mirrored (48, 16).
    mData.elements.push_back({.distance = 1, .scale = 0.1f, .color = kRed});
    // A DesAlpha of 2 makes up for the fade, 0.5 * 2 = 1, so this sprite is full green.
    mData.elements.push_back({.distance = 2, .scale = 0.2f, .color = kGreen, .DesAlpha = 2});
    // Adds nothing to the picture; at a scale of 9 it would cover the other sprites if it were
    // drawn.
    mData.elements.push_back({.Index = 5, .scale = 9});
    AddSun();
    const Picture screen = Capture();
    EXPECT_TRUE(IsColor(screen.At(80, 48), kGrey));
    EXPECT_TRUE(IsColor(screen.At(64, 32), {0.5f, 0, 0}));
    EXPECT_TRUE(IsColor(screen.At(48, 16), kGreen));
    // The scale is a share of the screen's height on both axes: 0.2 * 64 = 12.8.
    EXPECT_NEAR(CountPixels(screen, kGreen), 12.8 * 12.8, 16) << "square in pixels";
    EXPECT_LT(glm::distance(ShaderGlobals::Get().properties.GetVector("_SunDirect"), Vec4(kToSun, 0.9f)), 1e-5f);

    const RenderStats before = RenderStats::Get();
    // The 20 steps last 0.52 seconds and bring 5 more renders, one in four frames, for the
    // occluders. The sprites together cost one draw a frame.
    Step(20, 0.026f);
    EXPECT_EQ(RenderStats::Get().cameraRenders - before.cameraRenders, 20 + 5);
    EXPECT_EQ(RenderStats::Get().draws - before.draws, 20 + 5);
}

TEST_F(LensFlare, DimsByTheShareOfTheSunThatIsHidden) {
    AddSun();
    Transform& wall = AddShape(Primitive::Cube, kWhite, kToSun * 20.0f).GetTransform();
    wall.SetRotation(LookRotation(kToSun));
    EXPECT_TRUE(IsColor(SettledSun(), kBlack));
    // Half a unit sideways puts the wall's edge across the middle of the sun, so 0.5 of the grey
    // is left.
    wall.SetPosition(wall.GetPosition() + wall.GetRight() * 0.5f);
    EXPECT_TRUE(IsColor(SettledSun(), kGrey * 0.5f));
    // The wall isn't on layer 5, so it stops counting as an occluder.
    mData.occludieMark = MaskOf(5);
    EXPECT_TRUE(IsColor(SettledSun(), kGrey));
}

TEST_F(LensFlare, CloudsDimItThroughTheSkysMask) {
    AddSun().UseSkarnSkybox = true;
    RenderSettings::Get().skyMaterial = Create<Material>(&LoadSampleShader("sunny_sky"));
    // Overcast by 0.8 lets 0.2 through: 0.5 * 0.2 = 0.1.
    RenderSettings::Get().skyMaterial->SetFloat("_Overcast", 0.8f);
    EXPECT_TRUE(IsColor(SettledSun(), kGrey * 0.2f));
    EXPECT_FALSE(ShaderGlobals::Get().keywords.IsEnabled("_CLOUD_MASK"));
    EXPECT_TRUE(RenderSettings::Get().skyMaterial->GetShader()->IsSupported());
}

TEST_F(LensFlare, LeavesTheCameraWhileTheSunIsBehindItOrItIsDisabled) {
    LensFare& flare = AddSun();
    Step();
    mCamera.GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(CountPixels(Capture(), kBlack), 128 * 64);
    EXPECT_TRUE(mCamera.GetCommandBuffers(CameraEvent::AfterImageEffects).empty());
    mCamera.GetTransform().SetEulerAngles({});
    // The first round checks the return from behind the camera, the last one the return after
    // being disabled.
    for (const bool enabled : {true, false, true}) {
        flare.SetEnabled(enabled);
        EXPECT_TRUE(IsColor(Capture().At(80, 48), enabled ? kGrey : kBlack));
    }
}

TEST_F(LensFlare, TakesEverythingItMadeWithIt) {
    const auto countsAfterALife = [&] {
        SceneObject& sun = AddSun().GetSceneObject();
        Step();
        DestroyNow(sun);
        return std::pair(ObjectTable::Get().GetCount(), RenderStats::Get().gpuObjects);
    };
    // The first life may create things that are kept for reuse, so its counts are the baseline and
    // the second life must add nothing.
    const auto first = countsAfterALife();
    EXPECT_EQ(countsAfterALife(), first);
}

} // namespace
} // namespace vantor
