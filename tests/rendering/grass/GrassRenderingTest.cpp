/*
 * Plants blades in a field, renders them, and checks the numbers of draws and instances or the
 * colour at single points. The fixture supplies an inactive blade as the template and an empty
 * tree; a test fills the tree through Plant() and then changes the field between captures. Wind,
 * benders and baked ground colour reach the blades while drawing, so tests also switch components
 * off to see their influence end.
 */
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture2D.h"
#include "rendering/effects/PostEffector.h"
#include "rendering/grass/GrassDemo.h"
#include "rendering/grass/Grasses.h"
#include "rendering/grass/SkarnGrassCollider.h"
#include "rendering/grass/SkarnGrasses.h"
#include "support/TechniqueTest.h"

namespace vantor {
namespace {

using namespace engine;
using namespace test;

using namespace skarn_grass;

/// Blades are red upright squares, 1 across.
class GrassRenderingTest : public TechniqueTest {
public:
    GrassRenderingTest() {
        SceneObject& blade = AddShaded(Primitive::Quad, "grass", kRed);
        // Inactive, so the template adds neither a draw nor a pixel of its own.
        blade.SetActive(false);
        MaterialOf(blade).SetColor("_TipColor", kRed);
        // Without a taper the blade stays a full square, so points near its upper corners can be
        // tested.
        MaterialOf(blade).SetFloat("_Taper", 0);
        Field.GrassTemplate = blade.GetComponent<MeshRenderer>();
        Field.Data = Create<SkarnGrassesData>();
        Field.WindPower = 0;
    }

    void Plant(const Vec3& position, int count = 1) {
        // Blades at the same place are all kept, which lets a test fill one leaf with any number.
        for (int i = 0; i < count; ++i)
            Field.Data->Tree.AddObj({position, kUp, 0, 1});
    }

    /// Draws and instances of one frame.
    std::pair<int, int> CountDraws() {
        const RenderStats before = RenderStats::Get();
        Step();
        return {RenderStats::Get().draws - before.draws, RenderStats::Get().instances - before.instances};
    }

    bool IsGrassAt(const Vec3& point) { return Seen(Capture(), point).r > 128; }

    SkarnGrasses& Field = SceneObject::Create("field").AddComponent<SkarnGrasses>();
};

TEST_F(GrassRenderingTest, BladesInReachAreDrawnInChunks) {
    EXPECT_EQ(CountDraws(), std::pair(0, 0));
    Plant({}, 1023);
    // These 5 are out of view, and the 7 at 60 are past the field's default reach. The 1023 left
    // just fill one draw; one more blade opens a second.
    Plant({0, 0, -30}, 5);
    Plant({0, 0, 60}, 7);
    EXPECT_EQ(CountDraws(), std::pair(1, 1023));
    Plant({3, 0, 0});
    EXPECT_EQ(CountDraws(), std::pair(2, 1024));
    EXPECT_TRUE(IsGrassAt({3, 0, 0})) << "the one blade of the second chunk";
    // The field's shorter reach must not leak into the camera.
    EXPECT_EQ(MainCamera.GetFarClipPlane(), 1000);

    // Takes in the 7 far blades: 1024 + 7 = 1031.
    Field.FarClipPlane = 100;
    Field.ComputeLowLevel();
    EXPECT_EQ(CountDraws(), std::pair(2, 1031));
    // Leaves only the thin half of each leaf, rounded up: 512 of 1023, 1 of 1 and 4 of 7.
    Field.HeightLevel = false;
    EXPECT_EQ(CountDraws(), std::pair(1, 512 + 1 + 4));

    // Looks towards -z from -20, so it sees just the 5 blades at -30, of which the thin half is 3.
    // Being disabled, it adds no render to the counts.
    Camera& turnedAway = AddCamera({0, 0, -20});
    turnedAway.GetTransform().SetEulerAngles({0, 180, 0});
    turnedAway.SetEnabled(false);
    Field.TargetCamera = turnedAway;
    EXPECT_EQ(CountDraws(), std::pair(1, 3));
}

TEST_F(GrassRenderingTest, WindAndBendersMoveTheTips) {
    Plant({});
    // The second point is the first one moved by 1 along x, the way the wind will push it.
    const Vec3 leftTip(-0.35f, 0.35f, 0), rightOfTip(0.65f, 0.35f, 0);
    EXPECT_TRUE(IsGrassAt(leftTip));
    EXPECT_FALSE(IsGrassAt(rightOfTip));

    Field.WindDirect = 90;
    Field.WindPower = 1;
    // No speed holds the sway still, so the result doesn't depend on time.
    Field.WindSpeed = 0;
    EXPECT_FALSE(IsGrassAt(leftTip));
    EXPECT_TRUE(IsGrassAt(rightOfTip));

    Field.WindPower = 0;
    auto& bender = SceneObject::Create("role").AddComponent<SkarnGrassCollider>();
    bender.GetTransform().SetPosition({-1, 0, 0});
    // The default radius of 0.5 falls short of the tip, which is about 0.74 away; a radius of 2
    // reaches it.
    EXPECT_TRUE(IsGrassAt(leftTip));
    bender.Radius = 2;
    EXPECT_FALSE(IsGrassAt(leftTip));
    bender.SetEnabled(false);
    EXPECT_TRUE(IsGrassAt(leftTip)) << "the last bender takes its mark with it";
}

TEST_F(GrassRenderingTest, TheTenMostImportantBendersArePublished) {
    for (int i = 0; i < 13; ++i) {
        auto& bender = SceneObject::Create("role").AddComponent<SkarnGrassCollider>();
        bender.GetTransform().SetPosition({i, 0, 0});
        // Ranks bender 11 first, then 0, 1, 2 and so on, so the tenth and last place goes to
        // bender 8.
        bender.Important = i == 11 ? 200 : 100 - i;
    }
    Step();
    EXPECT_EQ(Globals().GetFloat("_RoleCount"), 10);
    EXPECT_EQ(Globals().GetVector("_RolesPosition"), Vec4(11, 0, 0, 0.5f));
    // Four floats to a bender, so this is the x of the tenth.
    EXPECT_EQ(Globals().GetFloats("_RolesPosition")[9 * 4], 8);
}

TEST_F(GrassRenderingTest, RootsTakeTheColourOfTheBakedGround) {
    auto& map = Create<Texture2D>(2, 1);
    map.SetPixels(std::vector{kGreen, kBlue});
    map.SetFilterMode(FilterMode::Point);
    Plant({-2, 0, 0});
    Plant({2, 0, 0});
    auto& ground = SceneObject::Create("ground").AddComponent<Grasses>();
    Field.BakedTextre = ground.BakedTextre = map;
    // The negative scale mirrors the map: the blade at -2 gets the right texel, blue, and the one
    // at 2 the left, green.
    Field.BakedCamera = ground.BakedCamera = MakeTransform({}, {}, Vec3(-0.25f));
    ground.Area = {-4, -4, 4, 4};
    ground.FillData();

    const Picture screen = Capture();
    // Sampled 0.1 above the lower edge, where the root colour outweighs the tip's red; the wide
    // tolerance allows for the rest.
    EXPECT_TRUE(IsColor(Seen(screen, {-2, -0.4f, 0}), kBlue, 0.2f));
    EXPECT_TRUE(IsColor(Seen(screen, {2, -0.4f, 0}), kGreen, 0.2f));
    ground.SetEnabled(false);
    EXPECT_TRUE(IsGrassAt({2, -0.4f, 0}));
}

TEST_F(GrassRenderingTest, GuidesOutlineLeavesAndBlades) {
    Plant({});
    // With the field off no blade is drawn, so the counted pixels come from the guides alone.
    Field.SetEnabled(false);
    AddToCamera<PostEffector>().SetOnPostRenderDelegate([&] { Field.Data->Tree.Draw(); });
    const Picture screen = Capture();
    EXPECT_GT(CountPixels(screen, kGreen), 300);
    EXPECT_GT(CountPixels(screen, kRed), 10);
}

TEST_F(GrassRenderingTest, TheDemonstrationRoleCirclesItsStart) {
    auto& role = SceneObject::Create("role").AddComponent<MoveRole>();
    // Set after the component was added and still taken as the centre. After two steps of 1 second
    // the role is 10 from it along x, at the same height.
    role.GetTransform().SetPosition({1, 2, 3});
    role.Speed = 90;
    role.Speed2 = kPi / 2;
    Step(2, 1);
    EXPECT_LT(glm::distance(role.GetTransform().GetPosition(), {11, 2, 3}), 1e-3f);
}

} // namespace
} // namespace vantor
