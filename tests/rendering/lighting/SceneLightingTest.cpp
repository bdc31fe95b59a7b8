/*
 * Checks a shadow map, a light tied to the camera and the return of baked lighting. The shadow
 * helper follows a caster with its own camera and publishes a depth texture, which the ground's
 * shader compares against; the test looks at both the ground and the map. Baked lighting is saved
 * on one object, spoiled on purpose, and expected back on a copy or on an object that shares it.
 */
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/Instantiate.h"
#include "rendering/lighting/BindLightToCamera.h"
#include "rendering/lighting/DepthCameraHelper.h"
#include "rendering/lighting/SharedLightMap.h"
#include "rendering/lighting/TemplateLightmapData.h"
#include "support/SampleShaders.h"
#include "support/TechniqueTest.h"

namespace vantor {
namespace {

using namespace engine;
using namespace test;

using SceneLightingTest = TechniqueTest;

Light& AddSun(const Vec3& angles) {
    Light& sun = SceneObject::Create("sun").AddComponent<Light>();
    sun.GetTransform().SetEulerAngles(angles);
    return sun;
}

TEST_F(SceneLightingTest, TheShadowMapHoldsItsCasterAndShadesTheGround) {
    LoadShaderList(*this, "shader/extra.ab", {"shadow_depth"});
    RenderSettings::Get().ambientSkyColor = kBlack;
    // Light falls as fast as it moves along +x, so the sphere 2 up at x = -1 throws its shadow on
    // x = 1, and the ground right below it stays lit.
    Light& sun = AddSun({45, 90, 0});
    AddShaded(Primitive::Plane, "ground", kWhite, {}, Vec3(2));
    SceneObject& caster = AddShape(Primitive::Sphere, kRed, {-1, 2, 0}, Vec3(2));
    caster.SetLayer(9);

    Camera& camera = AddCamera();
    // Keeps the camera out of the normal frame; the depth map is still filled through it.
    camera.SetEnabled(false);
    camera.SetOrthographic(true);
    camera.SetNearClipPlane(0);
    // With the near plane at 0, depth is stored as distance / 20. The white background then means
    // the farthest depth, where nothing casts a shadow.
    camera.SetFarClipPlane(20);
    camera.SetBackgroundColor(kWhite);
    camera.SetCullingMask(MaskOf(9));
    auto& shadows = camera.GetSceneObject().AddComponent<DepthCameraHelper>();
    shadows.SetLight(&sun);
    shadows.SetFollowObj(&caster);

    // The ground faces the light at 45 degrees, so it gets cos 45, about 0.71.
    const Color lit = kWhite * std::sqrt(0.5f);
    Picture screen = Capture();
    EXPECT_TRUE(IsColor(Seen(screen, {1, 0, 0}), kBlack));
    EXPECT_TRUE(IsColor(Seen(screen, {-1, 0, 0}), lit));
    EXPECT_TRUE(IsColor(Seen(screen, {1, 0, -2}), lit));

    const Picture map = Cast<RenderTexture>(Globals().GetTexture("ShadowDepthTexture"))->ReadPicture();
    ASSERT_EQ(map.width, 1024);
    // The sphere has a radius of 1 and its centre is 10 away: 9 / 20 = 0.45, or about 115 of 255.
    EXPECT_NEAR(map.At(512, 512).r / 255.0, 9 / 20.0, 0.01) << "the sphere's near side, 9 from the camera";
    EXPECT_EQ(map.At(512, 700).r, 255);

    // The shadow must move along by 2 in z, and its old place must be lit again.
    caster.GetTransform().SetPosition({-1, 2, -2});
    screen = Capture();
    EXPECT_TRUE(IsColor(Seen(screen, {1, 0, -2}), kBlack));
    EXPECT_TRUE(IsColor(Seen(screen, {1, 0, 0}), lit));
}

TEST_F(SceneLightingTest, ALightKeepsItsYawFromTheCamera) {
    MainCamera.GetSceneObject().SetTag("MainCamera2");
    MainCamera.GetTransform().SetEulerAngles({10, 90, 0});
    Light& sun = AddSun({50, 0, 5});
    sun.GetSceneObject().AddComponent<BindLightToCamera>();
    Step();
    // Yaw becomes the camera's 90 less 25; pitch and roll stay the light's own.
    EXPECT_LT(glm::distance(sun.GetTransform().GetEulerAngles(), {50, 65, 5}), 0.01f);
}

TEST_F(SceneLightingTest, ACopyOfABakedTreeBringsItsLightingBack) {
    RenderSettings& settings = RenderSettings::Get();
    SceneObject& baked = AddShape(Primitive::Cube, kWhite);
    auto& renderer = *baked.GetComponent<MeshRenderer>();
    auto& data = baked.AddComponent<TemplateLightmapData>();
    renderer.SetLightmapIndex(3);
    renderer.SetLightmapScaleOffset({1, 2, 3, 4});
    data.SaveLightmap();
    // Spoils the live value, so the 3 found on the copy can only come from the saved data.
    renderer.SetLightmapIndex(-1);

    for (const bool fog : {true, false}) {
        settings = {.fog = fog, .fogDensity = 0.5f, .ambientSkyColor = kRed};
        data.savefogInfo();
        // Reverses the fog and drops the ambient colour, so whatever matches afterwards was
        // restored.
        settings = {.fog = !fog, .fogDensity = 0.25f};
        EXPECT_EQ(Instantiate(renderer).GetLightmapIndex(), 3);
        EXPECT_EQ(settings.fog, fog);
        // The saved density comes back only along with fog; without it the current 0.25 stays.
        EXPECT_EQ(settings.fogDensity, fog ? 0.5f : 0.25f);
        EXPECT_EQ(settings.ambientSkyColor, kRed);
    }

    baked.SetStatic(true);
    SceneObject& coarse = AddShape(Primitive::Cube, kWhite);
    // Inactive while the component is added, so Shared is set by the time activation copies the
    // lightmap values and the static flag.
    coarse.SetActive(false);
    coarse.AddComponent<SharedLightMap>().Shared = renderer;
    coarse.SetActive(true);
    EXPECT_EQ(coarse.GetComponent<Renderer>()->GetLightmapScaleOffset(), Vec4(1, 2, 3, 4));
    EXPECT_TRUE(coarse.IsStatic());
}

} // namespace
} // namespace vantor
