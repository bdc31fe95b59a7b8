/*
 * Checks three ways of mirroring the scene: the planar Reflection, the water and ReflectionFx,
 * which serves a set of marked objects. The fixture builds one scene around a surface at height 1;
 * a test adds a mirror to it, captures the screen and looks where the mirrored box and sign must
 * appear. Other tests count camera renders in a step, because a reflection costs an extra render
 * and must not set off a chain of them. Waves are off and reflectivity is full by default, so that
 * colors can be compared exactly.
 */
#include "rendering/reflection/Reflection.h"

#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "rendering/quality/ShaderLevelCtrl.h"
#include "rendering/reflection/OrvikWaterFunction.h"
#include "rendering/reflection/ReflectionFx.h"
#include "rendering/state/GlobalSystemInformation.h"
#include "support/TechniqueTest.h"

namespace vantor {
namespace {

using namespace engine;
using namespace test;

using QUALITY = OrvikWaterFunction::QUALITY;

/// A red box hangs 1.5 above a mirror at height 1, off to one side. A one-sided green sign stands opposite.
class ReflectionTest : public TechniqueTest {
public:
    ReflectionTest() {
        MainCamera.GetTransform().SetPosition({1, 5, -8});
        MainCamera.GetTransform().LookAt(kSurface);
        AddShape(Primitive::Cube, kRed, kBox);
        AddShape(Primitive::Quad, kGreen, kSign);
    }

    static SceneObject& AddMirror(std::string_view shader, const Vec3& position = kSurface) {
        SceneObject& mirror = AddShaded(Primitive::Plane, shader, kWhite, position);
        MaterialOf(mirror).SetFloat("_Reflectivity", 1);
        MaterialOf(mirror).SetFloat("_Waves", 0);
        return mirror;
    }

    // Edge blending is off and the reflection clears to black, so that the water shows nothing but
    // mirrored objects.
    static OrvikWaterFunction& AddWater(const Vec3& position = kSurface) {
        auto& water = AddMirror("water", position).AddComponent<OrvikWaterFunction>();
        water.WaterQuality = QUALITY::Good;
        water.EdgeBlend = false;
        water.ReflectionMask = kAllLayers;
        water.ReflectionCameraClearColor = kBlack;
        return water;
    }

    // Mirrors a point in the plane y = 1. The box at height 2.5 appears at 2 * 1 - 2.5 = -0.5, the
    // sign at height 2 appears at 0.
    static Vec3 ImageOf(const Vec3& point) { return {point.x, 2 * kSurface.y - point.y, point.z}; }

    void ExpectMirrored(const Picture& screen) const {
        EXPECT_TRUE(IsColor(Seen(screen, ImageOf(kBox)), kRed));
        EXPECT_TRUE(IsColor(Seen(screen, ImageOf(kSign)), kGreen)) << "faces must not be culled the wrong way";
        // Black on all four sides pins down the image's place and size, which a red center alone
        // would not.
        for (const Vec3& beside : {kRight, -kRight, kUp * 1.2f, -kUp * 1.2f})
            EXPECT_TRUE(IsColor(Seen(screen, ImageOf(kBox) + beside), kBlack));
    }

    // The counter keeps running, so only the difference across one step is meaningful.
    int CountCameraRenders() {
        const std::int64_t before = RenderStats::Get().cameraRenders;
        Step();
        return static_cast<int>(RenderStats::Get().cameraRenders - before);
    }

    static inline const Vec3 kSurface{0, 1, 0};
    static inline const Vec3 kBox{-2, 2.5f, 1};
    static inline const Vec3 kSign{2.5f, 2, 0};
    /// Between the mirrored eye and the box.
    static inline const Vec3 kSunken{-0.7f, 0.2f, -2.8f};
};

TEST_F(ReflectionTest, ThePlanarMirrorShowsTheSceneFromBelow) {
    // On layer 8 the mirror stays outside the mask below, which lets only layer 0 into the
    // reflection.
    AddMirror("mirror").SetLayer(8);
    SceneObject& holder = SceneObject::Create("mirror");
    holder.GetTransform().SetPosition(kSurface);
    // The uneven and negative scale must not distort the reflection, which depends on the plane
    // alone.
    holder.GetTransform().SetLocalScale({3, -2, 1});
    holder.AddComponent<Reflection>().CullMark = MaskOf(0);
    ExpectMirrored(Capture());

    // The switch is static and so applies to all Reflection components. Without it the mirror
    // shows its plain white, and only the main camera renders.
    Reflection::EnableRef = false;
    EXPECT_TRUE(IsColor(Seen(Capture(), ImageOf(kBox)), kWhite));
    EXPECT_EQ(CountCameraRenders(), 1);
}

TEST_F(ReflectionTest, ThePlanarMirrorsSizeFollowsChangesOfTier) {
    auto& level = AddToCamera<ShaderLevelCtrl>();
    SceneObject::Create("mirror").AddComponent<Reflection>();
    // The tier 400 gives two results: 53 at first, but 160 after 300 has enlarged the texture. The
    // small sizes are whole-number divisions of the screen width, 160 / 3 = 53 and 160 / 5 = 32.
    for (const auto& [tier, width] : {std::pair(400, 53), {300, 160}, {400, 160}, {200, 53}, {100, 32}}) {
        level.SetLodLevel(tier);
        Step();
        EXPECT_EQ(Globals().GetTexture("_SkarnReflectionTex")->GetWidth(), width) << tier;
    }
    EXPECT_TRUE(Logged.Has("rebuild target  texture : width = 53 -> 160 , height = 40 -> 120"));
}

TEST_F(ReflectionTest, WaterMirrorsWhatIsAboveItAndClipsWhatIsBelow) {
    // The eye at (1, 5, -8) mirrors to (1, -3, -8), and its line to the box passes close to this
    // cube. The cube's top is at 0.7, below the surface, so it would hide the box's image if it
    // were not clipped.
    AddShape(Primitive::Cube, kBlue, kSunken);
    OrvikWaterFunction& water = AddWater();
    const Picture screen = Capture();
    ExpectMirrored(screen);
    EXPECT_EQ(CountPixels(screen, kBlue), 0);

    water.ReflectionPlaneOffset = -2;
    EXPECT_GT(CountPixels(Capture(), kBlue), 50) << "the sunken box is in the way once it is not clipped";
}

TEST_F(ReflectionTest, WaterQualityDecidesWhatIsRendered) {
    OrvikWaterFunction& water = AddWater();
    const Material& material = MaterialOf(water.GetSceneObject());
    AddCamera({0, 4, -9});
    // Two cameras make two renders; from quality 2 up, each adds a reflection, which makes four.
    // Values below and above the usual range are cast in on purpose and must still give a defined
    // shader limit.
    for (const auto& [quality, lod] : {std::pair(-1, 201), {1, 301}, {2, 401}, {9, 501}}) {
        water.WaterQuality = static_cast<QUALITY>(quality);
        EXPECT_EQ(CountCameraRenders(), quality >= 2 ? 4 : 2) << quality;
        EXPECT_EQ(material.GetShader()->GetMaximumLod(), lod);
        EXPECT_NE(IsOn("WATER_SIMPLE"), quality >= 2);
    }

    const Ref<Texture> texture = material.GetTexture("_ReflectionTex");
    EXPECT_EQ(texture->GetWidth(), kWidth / 2);
    DestroyNow(water);
    // Trimming frees only temporaries that were handed back, so the texture's end proves that the
    // destroyed water released it.
    RenderTexture::TrimTemporaries();
    EXPECT_FALSE(texture);
}

TEST_F(ReflectionTest, WaterFadesAtTheShoreAndMovesWithTheClock) {
    // The cube's top lies at 0.45 + 0.5 = 0.95, just 0.05 under the surface. Water that shallow
    // hides it without edge blending and lets it through with it.
    AddShape(Primitive::Cube, kBlue, {0, 0.45f, -2});
    OrvikWaterFunction& water = AddWater();
    const Vec3 shallow(0, 0.95f, -2);
    EXPECT_EQ(Seen(Capture(), shallow).b, 0);
    water.EdgeBlend = true;
    EXPECT_GT(Seen(Capture(), shallow).b, 200);

    // Asking for the instance creates the clock that the waves move with, so this comes before the
    // picture used for comparison.
    GlobalSystemInformation::GetInstacne();
    MaterialOf(water.GetSceneObject()).SetFloat("_Waves", 0.3f);
    const Picture flat = Capture();
    Step(1, 1);
    EXPECT_GT(CountDifferences(Capture(), flat), 20);
}

TEST_F(ReflectionTest, AReflectionNeverSetsOffAnotherOfItsKind) {
    // Two waters that face each other, on a layer that their reflections show.
    OrvikWaterFunction& wall = AddWater({0, 4, 4});
    wall.SetName("wall");
    wall.GetTransform().SetEulerAngles({-90, 0, 0});
    wall.GetSceneObject().SetLayer(0);
    AddWater().GetSceneObject().SetLayer(0);
    // One render for the main camera and one for each of the two waters.
    EXPECT_EQ(CountCameraRenders(), 3);

    // A floor's own reflection shows everything, and the wall answers it with one more render.
    auto& fx = SceneObject::Create("floor").AddComponent<ReflectionFx>();
    fx.AddReflectionObj(&AddMirror("mirror", {0, 1.5f, 0}).GetTransform());
    fx.Init();
    Step();
    // The three from before, the floor's reflection, and the wall's answer to it.
    EXPECT_EQ(CountCameraRenders(), 5);
    EXPECT_FALSE(Logged.Count("", Severity::Error));
}

// The sphere behind the eye is nearest, 3 away, but out of view; the other is about 39 away. The
// floor, 9 away, must therefore set the height. Height 5 or 4 would put the images in the wrong
// place.
TEST_F(ReflectionTest, MarkedObjectsReflectAtTheHeightOfTheNearestInSight) {
    AddShape(Primitive::Cube, kBlue, kSunken);
    SceneObject& floor = AddMirror("mirror");
    Material& material = MaterialOf(floor);
    material.EnableKeyword("OWN_REFLECTION");
    material.SetTexture("_ReflectionTex", &BuiltIn::GetWhiteTexture());

    auto& fx = SceneObject::Create("floors").AddComponent<ReflectionFx>();
    SceneObject& behind = AddShape(Primitive::Sphere, kBlack, {1, 5, -11});
    SceneObject& further = AddShape(Primitive::Sphere, kBlack, {9, 4, 30});
    for (const SceneObject* object : {&behind, &further, &floor, &fx.GetSceneObject()})
        fx.AddReflectionObj(&object->GetTransform());
    fx.AddReflectionObj(nullptr);
    EXPECT_EQ(CountCameraRenders(), 1) << "before Init";

    fx.Init();
    ExpectMirrored(Capture());
    // A second Init must not mistake the reflection for the material's original texture. Disabling
    // afterwards shows which one was remembered.
    fx.Init();
    fx.SetEnabled(false);
    EXPECT_EQ(material.GetTexture("_ReflectionTex"), &BuiltIn::GetWhiteTexture());
    fx.SetEnabled(true);
    ExpectMirrored(Capture());

    MainCamera.GetTransform().SetEulerAngles({-90, 0, 0});
    // The extra steps leave time for the change of view to take effect before renders are counted.
    Step(4);
    EXPECT_EQ(CountCameraRenders(), 1) << "none is in sight";
    // Unless the camera is found here, its absence after the destruction would prove nothing.
    ASSERT_TRUE(SceneObject::Find("floorsReflectioncamera"));
    DestroyNow(fx);
    EXPECT_FALSE(SceneObject::Find("floorsReflectioncamera"));
}

} // namespace
} // namespace vantor
