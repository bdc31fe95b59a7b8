/*
 * Checks the camera components that trade quality for speed: shader tiers, cull distances, fog and
 * culling overrides, and the scaled scene image. Most tests put a component on the main camera,
 * change a setting and look at one point of a captured picture. Settings meant for one camera must
 * be back to their global values after it has rendered, so some tests also read the global state
 * after a capture. RenderScaleTest adds a second camera that draws no objects, through which the
 * scaled image reaches the screen.
 */
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Screen.h"
#include "rendering/quality/CameraCullDistance.h"
#include "rendering/quality/CameraCulling.h"
#include "rendering/quality/CameraInvestCull.h"
#include "rendering/quality/SceneCameraPixelCtrl.h"
#include "rendering/quality/ShaderLevelCtrl.h"
#include "rendering/quality/UICamera3D.h"
#include "support/SampleShaders.h"
#include "support/TechniqueTest.h"
#include "support/TestBundles.h"

namespace vantor {
namespace {

using namespace engine;
using namespace test;

using QualityTest = TechniqueTest;

// At level 300 the 400 technique is out of reach and the 200 one runs. Its red channel is
// _ShadowMaskType itself, so pure red also proves that the value is 1.
TEST_F(QualityTest, TheTierChoosesAShadersTechnique) {
    AddShape(Primitive::Cube, kWhite).GetComponent<Renderer>()->SetSharedMaterial(&MakeMaterial(R"(
#pragma vertex
void main() { gl_Position = ObjectToClip(aPosition); }
#pragma technique 400
#pragma fragment
void main() { oColor = vec4(0, 1, 0, 1); }
#pragma technique 200
#pragma fragment
uniform float _ShadowMaskType;
void main() { oColor = vec4(_ShadowMaskType, 0, 0, 1); }
)"));
    auto& level = AddToCamera<ShaderLevelCtrl>();
    level.SetLodLevel(300);
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), kRed));
    EXPECT_EQ(QualitySettings::Get().shadowMaskMode, ShadowMaskMode::ShadowMask);

    level.SetStartUp(true);
    Step();
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), kRed));
    // The main camera still renders at 300, as the red shows, while the global limit it leaves
    // behind is 400.
    EXPECT_EQ(ShaderGlobals::Get().maximumLod, 400) << "for the cameras that follow";

    level.SetLodLevel(400);
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), kGreen));
}

TEST_F(QualityTest, TheMatcapShowsFromMiddleQualityUp) {
    const Bytes blue = EncodePng({1, 1, {ToColor32(kBlue)}});
    WriteBundle(*this, "caps.ab", {{"blue.png", std::string(AsText(blue))}});
    LoadAsset<Texture2D>(*this, "caps.ab", "blue");
    // The role is black, so blue can come only from the matcap.
    MaterialOf(AddShaded(Primitive::Sphere, "role", kBlack)).SetFloat("_Matcap", 1);
    auto& level = AddToCamera<ShaderLevelCtrl>();
    level.SetMatcap("caps.ab", "blue");
    // The value 7 behaves like 0 as far as the matcap goes, and exactly one level keyword is on
    // for each quality, including that one.
    for (const auto& [quality, color] : {std::pair(2, kBlue), {1, kBlue}, {0, kBlack}, {7, kBlack}}) {
        level.SetQuality(quality);
        EXPECT_TRUE(IsColor(Seen(Capture(), {}), color)) << quality;
        EXPECT_EQ(IsOn("HEIGHT_LEVEL") + IsOn("MID_LEVEL") + IsOn("LOW_LEVEL"), 1);
    }
}

TEST_F(QualityTest, CullDistancesAreMeasuredFromTheEye) {
    MainCamera.GetTransform().SetRotation({});
    // With the camera's rotation reset, both cubes lie at the same depth and differ only in their
    // distance from the eye. A limit measured along the view direction would keep or drop them
    // together.
    const Vec3 ahead(0, 3, 2), aside(6, 3, 2);
    AddShape(Primitive::Cube, kRed, ahead).SetLayer(12);
    AddShape(Primitive::Cube, kGreen, aside).SetLayer(12);
    AddToCamera<CameraCullDistance>();
    auto& culling = AddToCamera<CameraCulling>();
    EXPECT_TRUE(IsColor(Seen(Capture(), aside), kGreen));

    // The index is the layer of the two cubes.
    culling.Distances[12] = 10.3f;
    const Picture screen = Capture();
    EXPECT_TRUE(IsColor(Seen(screen, ahead), kRed));
    EXPECT_TRUE(IsColor(Seen(screen, aside), kBlack));
}

TEST_F(QualityTest, FogAndCullingChangeForOneCameraOnly) {
    RenderSettings& settings = RenderSettings::Get();
    settings.fog = true;
    settings.fogColor = kBlue;
    settings.fogDensity = 1;
    AddShaded(Primitive::Quad, "ground", kRed);
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), kBlue));
    AddToCamera<UICamera3D>();
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), kRed));
    // With the winding reversed, the one-sided quad is culled and the black background remains.
    AddToCamera<CameraInvestCull>();
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), kBlack));
    EXPECT_TRUE(settings.fog);
    EXPECT_FALSE(Graphics::InvertCulling);
}

class RenderScaleTest : public TechniqueTest {
public:
    // The second camera renders after the main one, shows no layer and clears depth only, so it
    // adds no picture of its own and does not wipe out the scene.
    RenderScaleTest() {
        MainCamera.SetBackgroundColor(kBlue);
        AddShape(Primitive::Cube, kRed, {-3, 2, 0});
        UiCamera.SetDepth(1);
        UiCamera.SetCullingMask(0);
        UiCamera.SetClearFlags(ClearFlags::Depth);
    }

    /// The width that the scene is rendered at, if the screen shows all of it.
    int GetSceneWidth() {
        const Picture screen = Capture();
        // Black is neither the background nor the box, so a single black pixel means that part of
        // the screen was left unpainted. The last corner is checked for blue because an image
        // drawn too small would miss it.
        EXPECT_EQ(CountPixels(screen, kBlack), 0);
        EXPECT_TRUE(IsColor(Seen(screen, {-3, 2, 0}), kRed));
        EXPECT_TRUE(IsColor(screen.At(kWidth - 1, kHeight - 1), kBlue));
        return MainCamera.GetPixelWidth();
    }

    Camera& UiCamera = AddCamera();
    SceneCameraPixelCtrl& Scale = SceneObject::Create("scale").AddComponent<SceneCameraPixelCtrl>();
};

TEST_F(RenderScaleTest, TheScaledImageFillsTheScreen) {
    EXPECT_FALSE(Scale.IsEnabled());
    Scale.SetPixel(&MainCamera, &UiCamera, 1);
    EXPECT_EQ(GetSceneWidth(), 160) << "the material is not loaded";

    LoadDrawRectMaterial(*this);
    // State 1 scales by 0.8 (160 to 128) and state 2 by 0.7 (160 to 112), while 5 leaves the full
    // size.
    for (const auto& [state, width] : {std::pair(1, 128), {2, 112}, {5, 160}, {2, 112}}) {
        Scale.SetState(state);
        EXPECT_EQ(GetSceneWidth(), width) << state;
    }
    // Several changes of state must not pile up buffers on the camera.
    EXPECT_EQ(UiCamera.GetCommandBuffers(CameraEvent::BeforeForwardOpaque).size(), 1u);

    // At the new size, 2340 x 1080 becomes 1872 x 864 at 0.8 and 1638 x 756 at 0.7.
    Screen::SetSize(2340, 1080);
    Scale.SetState(1);
    EXPECT_EQ(std::pair(MainCamera.GetPixelWidth(), MainCamera.GetPixelHeight()), std::pair(1872, 864));
    Scale.SetState(2);
    EXPECT_EQ(std::pair(MainCamera.GetPixelWidth(), MainCamera.GetPixelHeight()), std::pair(1638, 756));
}

TEST_F(RenderScaleTest, TheSceneAlwaysComesBackToTheScreen) {
    LoadDrawRectMaterial(*this);
    Scale.SetPixel(&MainCamera, &UiCamera, 1);
    // The second round shows that switching off leaves nothing behind that stops it from being
    // switched on again.
    for (int round = 0; round < 2; ++round) {
        Scale.SetEnabled(true);
        EXPECT_EQ(GetSceneWidth(), 128);
        Scale.SetEnabled(false);
        EXPECT_EQ(GetSceneWidth(), 160);
    }

    Camera& former = AddCamera();
    // Disabled, so that it cannot draw over the screen that GetSceneWidth inspects.
    former.SetEnabled(false);
    Scale.SetPixel(&former, nullptr, 2);
    // Moving to another camera has to release the former one's target texture. Without a second
    // camera, the scaled image must still fill the screen.
    Scale.SetPixel(&MainCamera, nullptr, 2);
    EXPECT_EQ(former.GetTargetTexture(), nullptr);
    EXPECT_EQ(GetSceneWidth(), 112);

    DestroyNow(Scale);
    EXPECT_EQ(GetSceneWidth(), 160);
}

} // namespace
} // namespace vantor
