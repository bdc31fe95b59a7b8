/*
 * Renders small scenes with fog, motion blur and blur, and compares single pixels or pixel counts
 * with values worked out by hand. The fog tests share a red ground and a raised red sign; an
 * optical thickness, density times the length of ray in the fog, gives each fogged colour through
 * Fogged(). Settings change between captures on one live component, so the order of steps within a
 * test matters.
 */
#include "engine/render/RenderTexture.h"
#include "engine/world/Application.h"
#include "rendering/effects/BlurEffect.h"
#include "rendering/effects/ExponentialHeightFogCtrl.h"
#include "rendering/effects/MokriGlobalFog.h"
#include "rendering/effects/MotionBlur.h"
#include "support/TechniqueTest.h"

namespace vantor {
namespace {

using namespace engine;
using namespace test;

/// Red fogged with blue, by the light that a layer of that optical thickness lets through.
Color Fogged(float thickness) {
    // A thickness of 0 leaves plain red; 0.6 leaves exp(-0.6), about 0.55, of the red and fills up
    // with blue.
    return Lerp(kBlue, kRed, std::exp(-thickness));
}

class FogTest : public TechniqueTest {
public:
    FogTest() {
        AddShaded(Primitive::Plane, "ground", kRed, {}, Vec3(10));
        AddShaded(Primitive::Quad, "ground", kRed, kSign, Vec3(3));
    }

    float DistanceTo(const Vec3& point) const { return glm::distance(point, MainCamera.GetTransform().GetPosition()); }

    const Vec3 kSign{-5, 4, 10};
    const Vec3 kGroundPoints[3] = {{0, 0, -4}, {3, 0, -1}, {0, 0, 4}};
};

TEST_F(FogTest, HeightFogThickensWithDistanceAndThinsWithHeight) {
    auto& fog = AddToCamera<ExponentialHeightFogCtrl>();
    // One step publishes the defaults before a field is changed; the 0.663 among them is the
    // falloff with height used for the sign below.
    Step();
    EXPECT_EQ(Globals().GetVector("_HeightFogParam"), Vec4(0.0031f, 0.663f, 0, 10));
    EXPECT_EQ(Globals().GetVector("_GlobalRoleParam"), Vec4(-0.35f, 0, 0, 0));

    fog.HeightFogColor = kBlue;
    fog.FogDensity = 0.15f;
    // Fog starts 6 from the camera, so nearer points are clamped to a thickness of 0, and one at
    // 10 gets 0.15 * 4 = 0.6.
    fog.FogStartDis = 6;
    const Picture screen = Capture();
    for (const Vec3& point : kGroundPoints)
        EXPECT_TRUE(IsColor(Seen(screen, point), Fogged(0.15f * std::max(DistanceTo(point) - 6, 0.0f)), 0.03f));
    // The sign is 4 up, where exp(-0.663 * 4), about 0.07, of the thickness is left.
    const float toSign = 0.15f * (DistanceTo(kSign) - 6);
    EXPECT_TRUE(IsColor(Seen(screen, kSign), Fogged(toSign * std::exp(-0.663f * 4))));

    // The height now counts from the camera at 3, so 2 + 3 = 5 lies above the sign and nothing
    // thins the fog there.
    fog.HeightBaseCamera = true;
    fog.FogHeight = 2;
    EXPECT_TRUE(IsColor(Seen(Capture(), kSign), Fogged(toSign))) << "the fog now reaches up to 5";

    fog.HeightFogEnable = false;
    EXPECT_TRUE(IsColor(Seen(Capture(), kSign), kRed));
}

TEST_F(FogTest, TheImageEffectFindsEachPixelsPlaceInTheWorld) {
    auto& fog = AddToCamera<MokriGlobalFog>();
    // Without a shader the effect switches itself off during this capture, which leaves an
    // unfogged picture to compare with later.
    const Picture clear = Capture();
    EXPECT_FALSE(fog.IsEnabled());
    EXPECT_TRUE(Logged.Has("Missing shader in camera (MokriGlobalFog)"));

    fog.FogShader = LoadSampleShader("global_fog");
    fog.FogColor = kBlue;
    fog.UseDistanceFog = true;
    fog.UseHeightFog = false;
    // Setting the shader doesn't revive the effect; it has to be enabled again. The density is
    // still the default of 0.1 here.
    fog.SetEnabled(true);
    Picture screen = Capture();
    for (const Vec3& point : kGroundPoints)
        EXPECT_TRUE(IsColor(Seen(screen, point), Fogged(0.1f * DistanceTo(point))));

    // From a height of 3, half of each ray to the ground runs below 1.5.
    fog.UseDistanceFog = false;
    fog.UseHeightFog = true;
    fog.FogHeight = 1.5f;
    // The expected thickness takes half of this density over half of the ray: at a distance of 10
    // that is 0.2 * 5 = 1.
    fog.FogDensity = 0.4f;
    screen = Capture();
    for (const Vec3& point : kGroundPoints)
        EXPECT_TRUE(IsColor(Seen(screen, point), Fogged(0.2f * DistanceTo(point) / 2)));
    // Both the camera at 3 and the sign at 4 are above 1.5, so this ray never enters the fog.
    EXPECT_TRUE(IsColor(Seen(screen, kSign), kRed));

    fog.DisplayEffect(false);
    EXPECT_EQ(CountDifferences(Capture(), clear), 0);

    // Neither stage is valid code, so the shader is unsupported: the picture stays clear and the
    // effect ends up disabled.
    fog.FogShader = MakeMaterial("#pragma vertex\nnot code\n#pragma fragment\nnor this\n").GetShader();
    EXPECT_EQ(CountDifferences(Capture(), clear), 0);
    EXPECT_FALSE(fog.IsEnabled());
    EXPECT_TRUE(Logged.Has("has been disabled as it's not supported"));
}

using ImageEffectTest = TechniqueTest;

TEST_F(ImageEffectTest, MotionBlurLeavesAFadingTrail) {
    SceneObject& box = AddShape(Primitive::Cube, kRed);
    AddToCamera<MotionBlur>().BlendShader = LoadSampleShader("motion_blur");
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), kRed));
    // With the box gone, each capture keeps half of the picture before it: 1, then 0.5, then 0.25.
    box.SetActive(false);
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), kRed * 0.5f));
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), kRed * 0.25f));
    EXPECT_EQ(Application::TargetFrameRate, 30);
}

// A stored rate that is no positive number would let the frames run without a pause.
TEST_F(ImageEffectTest, MotionBlurKeepsTheFrameRateForARateThatIsNone) {
    auto& trails = AddToCamera<MotionBlur>();
    trails.BlendShader = LoadSampleShader("motion_blur");
    // Differs from the 30 that the effect sets in the test above, so a write by the effect would
    // show.
    Application::TargetFrameRate = 45;
    for (const int fps : {0, -5}) {
        trails.Fps = fps;
        Capture();
        EXPECT_EQ(Application::TargetFrameRate, 45) << fps;
    }
    // Two bad rates are captured but the warning comes once.
    EXPECT_EQ(Logged.Count("MotionBlur: a frame rate of"), 1);
}

TEST_F(ImageEffectTest, BlurSoftensEdgesBothWays) {
    // Looking straight ahead from the quad's own height shows it as a square, so the root of its
    // pixel count is its side.
    MainCamera.GetTransform().SetRotation({});
    AddShape(Primitive::Quad, kRed, {0, 3, 0}, Vec3(2));
    const double side = std::sqrt(CountPixels(Capture(), kRed));
    LoadSampleShader("blur");
    AddToCamera<BlurEffect>();
    // Three pixels of pure red go at each edge. A side of 60 becomes 54; a blur in one direction
    // would give the root of 60 * 54, about 57, and fail.
    EXPECT_NEAR(std::sqrt(CountPixels(Capture(), kRed)), side - 6, 1);
}

TEST_F(ImageEffectTest, ABorderIsOnePixelWide) {
    auto& target = Create<RenderTexture>(8, 6);
    MokriPostEffectsBase::DrawBorder(target, BuiltIn::GetMaterial(BuiltInShader::Unlit));
    EXPECT_EQ(CountPixels(target.ReadPicture(), kWhite), 8 * 6 - 6 * 4);
}

} // namespace
} // namespace vantor
