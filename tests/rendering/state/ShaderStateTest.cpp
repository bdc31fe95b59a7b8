/*
 * Checks how camera components hand keywords and values to shaders. In play they do it through
 * command buffers at the start and end of a camera's rendering, so that another camera does not
 * see them; outside play they write the global state directly. The tests read the outcome from a
 * probe shader, from the global values or by counting the buffers on each camera.
 */
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/Application.h"
#include "rendering/effects/ExponentialHeightFogCtrl.h"
#include "rendering/lighting/GlobalGIConfig.h"
#include "rendering/quality/ShaderLevelCtrl.h"
#include "rendering/state/GlobalSystemInformation.h"
#include "rendering/weather/Weather.h"
#include "support/TechniqueTest.h"

namespace vantor {
namespace {

using namespace engine;
using namespace test;

using ShaderStateTest = TechniqueTest;

/// Each of the keywords that hold for one camera adds a quarter of red; HEIGHT_LEVEL is green.
constexpr std::string_view kProbe = R"(
#pragma vertex
void main() { gl_Position = ObjectToClip(aPosition); }
#pragma fragment
void main() {
    oColor = vec4(0, 0, 0, 1);
#ifdef _ROLE_SH_AND_LIGHT
    oColor.r += 0.25;
#endif
#ifdef GLOBAL_WEATHER
    oColor.r += 0.25;
#endif
#ifdef SKARN_HEIGHT_FOG
    oColor.r += 0.25;
#endif
#ifdef LOW_LEVEL
    oColor.r += 0.25;
#endif
#ifdef HEIGHT_LEVEL
    oColor.g = 1.0;
#endif
}
)";

// Pure red needs all four keywords at once, 4 * 0.25 = 1, and HEIGHT_LEVEL off. Green on the
// second camera needs the reverse, so one leaked keyword is enough to spoil either color.
TEST_F(ShaderStateTest, ASecondCameraSeesNoneOfTheFirstOnesKeywords) {
    AddShape(Primitive::Cube, kWhite).GetComponent<Renderer>()->SetSharedMaterial(&MakeMaterial(kProbe));
    auto& lighting = AddToCamera<GlobalGIConfig>();
    lighting.Sh.Coefficients.resize(7);
    lighting.SetCamera(&MainCamera);
    AddToCamera<Weather>().SnowEnable = true;
    AddToCamera<ExponentialHeightFogCtrl>();
    auto& level = AddToCamera<ShaderLevelCtrl>();
    level.SetStartUp(true);
    level.SetQuality(0);

    auto& image = Create<RenderTexture>(16, 16, 16);
    Camera& second = AddCamera();
    // Rendering after the main camera in the same step is what would expose leftovers. Its own
    // target keeps the main camera's screen intact.
    second.SetDepth(1);
    second.SetTargetTexture(&image);

    Step();
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), kRed));
    EXPECT_TRUE(IsColor(image.ReadPicture().At(8, 8), kGreen));
}

TEST_F(ShaderStateTest, BuffersFollowTheCameraAndAreRecordedOnce) {
    // Counts the opening and closing buffers together, so an attached component accounts for two.
    const auto countOn = [](const Camera& camera) {
        return camera.GetCommandBuffers(CameraEvent::BeforeForwardOpaque).size() +
               camera.GetCommandBuffers(CameraEvent::AfterImageEffects).size();
    };
    MainCamera.SetEnabled(false);
    auto& lighting = SceneObject::Create("light").AddComponent<GlobalGIConfig>();
    EXPECT_FALSE(lighting.IsEnabled()) << "there is no main camera";

    MainCamera.SetEnabled(true);
    lighting.RoleColor = kRed;
    lighting.SetEnabled(true);
    const Ref<CommandBuffer> begin = MainCamera.GetCommandBuffers(CameraEvent::BeforeForwardOpaque).at(0);
    EXPECT_EQ(begin->GetName(), "EnableGlobalGI");
    // The color was recorded on enabling, so this change stays without effect until SetCamera
    // records again.
    lighting.RoleColor = kBlue;
    Step(3);
    EXPECT_EQ(Globals().GetColor("_RoleColor"), kRed);

    Camera& other = AddCamera();
    lighting.SetCamera(&other);
    Step();
    EXPECT_EQ(Globals().GetColor("_RoleColor"), kBlue);
    EXPECT_FALSE(begin);
    // The suffixes match the type of size(), so that both pairs have the same type.
    EXPECT_EQ(std::pair(countOn(MainCamera), countOn(other)), std::pair(0ul, 2ul));

    // The camera goes while the buffers are still on it, so the calls that follow must cope with a
    // camera that no longer exists. A null camera then selects the main one.
    DestroyNow(other.GetSceneObject());
    lighting.SetEnabled(false);
    lighting.SetCamera(nullptr);
    EXPECT_EQ(countOn(MainCamera), 2u);
    DestroyNow(lighting);
    EXPECT_EQ(countOn(MainCamera), 0u);
}

TEST_F(ShaderStateTest, OutsidePlayTheStateIsWrittenAtOnce) {
    Application::IsPlaying = false;
    auto& lighting = AddToCamera<GlobalGIConfig>();
    lighting.Sh.Coefficients.assign(7, Vec4(3));
    lighting.SetCamera(nullptr);
    EXPECT_TRUE(IsOn("_ROLE_SH_AND_LIGHT"));
    EXPECT_EQ(Globals().GetVector("_ROLE_SHC"), Vec4(3));
    EXPECT_TRUE(MainCamera.GetCommandBuffers(CameraEvent::BeforeForwardOpaque).empty());
}

TEST_F(ShaderStateTest, TheClockWrapsAtNinetySeconds) {
    GlobalSystemInformation& clock = GlobalSystemInformation::GetInstacne();
    EXPECT_EQ(&GlobalSystemInformation::GetInstacne(), &clock);
    // 91 steps of one second wrap to 91 - 90 = 1. Whole seconds are exact in a float, which allows
    // an exact comparison.
    Step(91, 1);
    EXPECT_EQ(Globals().GetFloat("_EngineTime"), 1);
    EXPECT_TRUE(IsOn("OUTSIZE_TIME"));
    clock.SetEnabled(false);
    EXPECT_FALSE(IsOn("OUTSIZE_TIME"));
}

} // namespace
} // namespace vantor
