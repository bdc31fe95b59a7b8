/*
 * Renders small scenes through one or more cameras and checks the pixels, the draw counts and the
 * order in which listeners are told. Hooks passes camera and renderer notifications to a function
 * set by the test, and Effect runs a one-line shader over the finished image, so a test can see a
 * frame from the inside. The fixture's mCamera exists before a test body starts, and further
 * cameras draw before or after it by depth. Capture then gives the picture that all of them left
 * on the screen.
 */
#include "base/Error.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderListeners.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/StaticBatch.h"
#include "support/PixelTest.h"

namespace vantor::engine {
namespace {

using namespace test;

// One type listens for both kinds: on a camera's object it hears pre and post, on a renderer's
// object will. Set heard before the next frame, since calling an empty std::function throws.
struct Hooks : Component, CameraListener, RendererListener {
    std::function<void(std::string_view)> heard;

    void OnWillRender(Camera&) override { heard("will"); }
    void OnPreRender(Camera&) override { heard("pre"); }
    void OnPostRender(Camera&) override { heard("post"); }
};

struct Effect : Component, ImageEffect {
    Ref<Material> material;

    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        Graphics::Blit(&source, destination, &*material);
    }
};

class Cameras : public PixelTest {
protected:
    Effect& AddEffect(Camera& camera, std::string_view color) {
        Effect& effect = camera.GetSceneObject().AddComponent<Effect>();
        // The lone {} takes color, a GLSL expression that may use source and vUv. Doubled braces
        // come out of fmt::format as single ones.
        effect.material = MakeMaterial(fmt::format(R"(
            uniform sampler2D _MainTex;
            varying vec2 vUv;
            #pragma vertex
            void main() {{ vUv = aUv; gl_Position = ObjectToClip(aPosition); }}
            #pragma fragment
            void main() {{ vec4 source = texture(_MainTex, vUv); oColor = {}; }})",
                                                   color));
        return effect;
    }
    Color32 Center() { return Capture().At(32, 32); }

    Camera& mCamera = AddCamera();
};

TEST_F(Cameras, RenderByDepthWithTheirNotificationsAndBuffersInOrder) {
    std::string story;
    const auto listen = [&](SceneObject& object, std::string name) {
        object.AddComponent<Hooks>().heard = [&story, name](std::string_view what) {
            story += fmt::format("{}.{}{} ", name, what, ShaderGlobals::Get().keywords.IsEnabled("ON") ? "+" : "");
        };
    };
    Camera& early = AddCamera();
    early.SetDepth(-1);
    mCamera.SetCullingMask(0);
    listen(mCamera.GetSceneObject(), "late");
    listen(early.GetSceneObject(), "early");
    listen(AddShape(Primitive::Cube, kRed), "seen");
    listen(AddShape(Primitive::Cube, kRed, {0, 0, -9}), "behind");
    CommandBuffer &begin = CommandBuffer::Create("begin"), &end = CommandBuffer::Create("end");
    begin.EnableShaderKeyword("ON");
    end.DisableShaderKeyword("ON");
    early.AddCommandBuffer(CameraEvent::BeforeForwardOpaque, begin);
    early.AddCommandBuffer(CameraEvent::AfterImageEffects, end);

    EXPECT_TRUE(IsColor(Center(), kBlack));
    // Visible renderers are told before their camera's OnPreRender. The + shows the keyword on in
    // early's OnPostRender, so that runs after the opaque draws begin but before the
    // AfterImageEffects buffer turns it off. The cube behind the camera hears nothing, nor does
    // late report a renderer, as its mask is 0.
    EXPECT_EQ(story, "seen.will early.pre early.post+ late.pre late.post ");
    // Until now late cleared early's red cube to black; clearing depth alone leaves it on the
    // screen.
    mCamera.SetClearFlags(ClearFlags::Depth);
    EXPECT_TRUE(IsColor(Center(), kRed));
}

TEST_F(Cameras, AListenerMayRenderOtherCamerasButNotItsOwn) {
    Camera& other = AddCamera({5, 0, -5});
    other.SetEnabled(false);
    other.SetBackgroundColor(kGreen);
    other.SetTargetTexture(&Create<RenderTexture>(4, 4, 16));
    SceneObject& mirror = AddShape(Primitive::Quad, kWhite);
    mirror.GetComponent<Renderer>()->GetOwnMaterial()->SetMainTexture(other.GetTargetTexture());
    mCamera.GetSceneObject().AddComponent<Hooks>().heard = [&](std::string_view) {
        // Must be turned down, or the listener would call itself without end. The hook runs at pre
        // and at post, so other renders twice and mCamera once, which makes the three counted
        // below.
        mCamera.Render();
        other.Render();
    };
    const Picture screen = Capture();
    EXPECT_TRUE(IsColor(screen.At(32, 32), kGreen));
    EXPECT_TRUE(IsColor(screen.At(2, 2), kBlack));
    EXPECT_EQ(RenderStats::Get().cameraRenders, 3);
}

TEST_F(Cameras, SurviveBeingDestroyedByAnyListener) {
    DestroyNow(mCamera);
    for (const std::string_view moment : {"will", "pre", "post"}) {
        const Ref<SceneObject> camera = AddCamera().GetSceneObject(), cube = AddShape(Primitive::Cube, kRed);
        // Passes the image on unchanged; it is there so that the camera also has an image effect
        // under way when it is destroyed.
        AddEffect(*camera->GetComponent<Camera>(), "source");
        for (SceneObject* object : {camera.Get(), cube.Get()})
            object->AddComponent<Hooks>().heard = [=](std::string_view what) {
                if (what == moment) {
                    DestroyNow(*cube);
                    DestroyNow(*camera);
                }
            };
        Step(2);
        EXPECT_FALSE(camera || Camera::GetCurrent() || Graphics::GetTarget()) << moment;
    }
}

TEST_F(Cameras, ImageEffectsChainKeepTheRangeAndSkipOneThatFails) {
    AddShape(Primitive::Quad, {4, 0, 0, 1});
    // Swaps red and green, giving green 4. The next effect has no material and is passed over, and
    // the last makes 4 / 8 = 0.5. An image clamped to 1 in between would give 0.125.
    AddEffect(mCamera, "source.grba");
    AddEffect(mCamera, "source").material = nullptr;
    Effect& last = AddEffect(mCamera, "source / 8.0");
    EXPECT_TRUE(IsColor(Center(), {0, 0.5f, 0}));
    last.SetEnabled(false);
    EXPECT_TRUE(IsColor(Center(), kGreen));

    Camera& over = AddCamera();
    over.SetClearFlags(ClearFlags::Depth);
    // Draws nothing itself, so its effect must receive the green left by mCamera; rbga then turns
    // that into blue.
    over.SetCullingMask(0);
    AddEffect(over, "source.rbga");
    EXPECT_TRUE(IsColor(Center(), kBlue));
}

TEST_F(Cameras, TheDepthTextureGivesTheDistanceOfOpaqueDraws) {
    AddShape(Primitive::Quad, kWhite, {0, 0, 2});
    mCamera.SetDepthTexture(true);
    AddEffect(mCamera, "vec4(LinearEyeDepth(texture(uCameraDepth, vUv).r) / 10.0, 0, 0, 1)");
    // The quad is 7 from the camera, hence 7 / 10. Perspective depth isn't linear and orthographic
    // depth is, so the shader function must tell them apart.
    for (const bool orthographic : {false, true}) {
        mCamera.SetOrthographic(orthographic);
        EXPECT_TRUE(IsColor(Center(), {0.7f, 0, 0}));
    }
}

TEST_F(Cameras, LayerDistancesCullAlongTheViewOrAroundTheEye) {
    Renderer& renderer = *AddShape(Primitive::Cube, kRed, {50, 0, 95}).GetComponent<Renderer>();
    // The cube is 100 away along the view but sqrt(50² + 100²), about 112, from the eye, so 105
    // keeps it in the first case and culls it in the second.
    mCamera.SetLayerCullDistances({105});
    Step();
    EXPECT_TRUE(renderer.IsVisible());
    mCamera.SetLayerCullSpherical(true);
    Step();
    EXPECT_FALSE(renderer.IsVisible());
}

TEST_F(Cameras, ScreenAndWorldPointsConvertBothWays) {
    mCamera.GetTransform().SetEulerAngles({20, 30, 10});
    mCamera.GetTransform().SetLocalScale(Vec3(3));
    for (const bool orthographic : {false, true}) {
        mCamera.SetOrthographic(orthographic);
        const Vec3 screen(10, 50, 7), world = mCamera.ScreenToWorldPoint(screen);
        EXPECT_LT(glm::distance(mCamera.WorldToScreenPoint(world), screen), 1e-2f);
        // The z of a screen point is a distance along the camera's forward axis, not along the
        // ray, and the camera's scale of 3 must not stretch it.
        EXPECT_NEAR(glm::dot(world - mCamera.GetTransform().GetPosition(), mCamera.GetTransform().GetForward()), 7,
                    1e-3f);
        const Ray ray = mCamera.ScreenPointToRay(screen);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, world)), world), 1e-2f);
    }
}

TEST_F(Cameras, CustomMatricesHoldUntilReset) {
    AddShape(Primitive::Quad, kRed, {100, 0, 0});
    // Multiplied on the right, the shift applies to world points first and brings the quad from x
    // 100 to the centre. The projection then enlarges it 20 times, enough to fill all 64 by 64
    // pixels.
    mCamera.SetWorldToCamera(mCamera.GetWorldToCamera() * MakeTransform({-100, 0, 0}, {}, Vec3(1)));
    mCamera.SetProjection(MakeTransform({}, {}, {20, 20, 1}) * mCamera.GetProjection());
    EXPECT_EQ(CountPixels(Capture(), kRed), 64 * 64);
    mCamera.SetWorldToCamera(std::nullopt);
    EXPECT_EQ(CountPixels(Capture(), kRed), 0);
}

TEST_F(Cameras, ALevelOfDetailGroupShowsTheLevelForItsSize) {
    Ref<Renderer> fine = AddShape(Primitive::Cube, kRed).GetComponent<Renderer>();
    Ref<Renderer> coarse = AddShape(Primitive::Cube, kGreen).GetComponent<Renderer>();
    LodGroup& group = SceneObject::Create("group").AddComponent<LodGroup>();
    group.SetLevels({{0.25f, {fine}}, {0.1f, {coarse}}});
    mCamera.SetFieldOfView(90);
    // At 90 degrees a cube of size 1 fills 1 / (2 * distance) of the height: 0.263 at 1.9, 0.238
    // at 2.1, 0.102 at 4.9 and 0.098 at 5.1, on either side of the limits 0.25 and 0.1.
    for (const auto& [distance, color] : {std::pair(1.9f, kRed), {2.1f, kGreen}, {4.9f, kGreen}, {5.1f, kBlack}}) {
        mCamera.GetTransform().SetPosition({0, 0, -distance});
        EXPECT_TRUE(IsColor(Center(), color)) << distance;
    }
    group.SetEnabled(false);
    EXPECT_EQ(CountDraws(), 2);
    EXPECT_THROW(group.SetLevels(std::vector<LodLevel>(9)), Error);
}

TEST_F(Cameras, AStaticBatchDrawsTheSamePictureInFewerDraws) {
    Texture2D& lightmap = Create<Texture2D>(Picture{2, 1, {ToColor32(kRed), ToColor32(kGreen)}});
    lightmap.SetFilterMode(FilterMode::Point);
    RenderSettings::Get().lightmaps = {{lightmap}};
    std::vector<Ref<SceneObject>> objects;
    for (int i = 0; i < 6; ++i) {
        SceneObject& object = *objects.emplace_back(BuiltIn::CreatePrimitive(Primitive::Quad));
        object.GetTransform().SetPosition({i * 0.9f - 2.2f, 0, 0});
        object.GetTransform().SetLocalScale({i == 2 ? -0.5f : 0.5f, 1, 1});
        // Even quads get -1, no lightmap, and odd ones lightmap 0, each with its own part of it.
        // Quad 2 is also mirrored, so its faces need turning when merged.
        object.GetComponent<Renderer>()->SetLightmapIndex(i % 2 - 1);
        object.GetComponent<Renderer>()->SetLightmapScaleOffset({0.1f, 1, i / 6.0f, 0});
    }
    const Picture before = Capture();
    SceneObject& root = SceneObject::Create("root");
    root.GetTransform().SetPosition({0, 3, 0});
    StaticBatch::Combine(objects, root);
    // One draw for the quads without a lightmap and one for those with it. The root's offset of 3
    // must not move the picture.
    EXPECT_EQ(CountDraws(), 2);
    EXPECT_EQ(Capture().pixels, before.pixels);

    objects[2]->SetActive(false);
    // Hiding quad 2 leaves a gap between 0 and 4 in the first group, which then takes two draws.
    EXPECT_EQ(CountDraws(), 3);
    const Ref<Mesh> combined = root.GetComponent<StaticBatch>()->GetMesh();
    DestroyNow(root);
    EXPECT_FALSE(combined);
    // Without the batch, the five quads still active draw by themselves again.
    EXPECT_EQ(CountDraws(), 5);
}

} // namespace
} // namespace vantor::engine
