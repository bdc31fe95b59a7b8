/*
 * Builds small objects from JSON templates and steps them through time to check how their
 * components move, turn, delay, draw and restore them. Most tests choose step lengths that make
 * the expected values easy to work out by hand. Components that start over on activation are
 * switched off and on again, since leftovers from a first run would show up in the second.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/Instantiate.h"
#include "engine/world/ObjectReader.h"
#include "scene/components/ModelExtend.h"
#include "scene/placed/FowrardCtrl.h"
#include "scene/settings/SpringBoneDesc.h"
#include "support/ExpectNear.h"
#include "support/TestEngine.h"

#include <fmt/core.h>

namespace vantor {
namespace {

using namespace engine;
using test::ExpectNear;

class PlacedTest : public testing::Test, public test::TestEngine {
protected:
    /// An instance of a template with these components, as an artist would write them.
    static Transform& Place(std::string_view components, std::string_view children = "") {
        // In the format string a doubled brace stands for one literal brace, and each "{}" takes a
        // comma-separated list of JSON objects, which may be empty.
        const Json document = Json::Parse(
            fmt::format(R"({{"type": "SceneObject", "components": [{}], "children": [{}]}})", components, children));
        ObjectReader reader(document, "placed");
        reader.ReadFields({});
        // The object that was read serves as the template; what the caller gets is an instance of
        // it.
        return Instantiate(*Cast<SceneObject>(&reader.GetObject())).GetTransform();
    }
};

TEST_F(PlacedTest, CurveTweensFollowTheirPlayMode) {
    // Covering 4 units in 2 seconds, the tween moves 2 per one-second step. Mode 0 waits out its
    // delay and then holds the end, mode 1 starts over after reaching 4, mode 2 travels back to 0
    // and sets out again, and the reversed tween runs from 4 down to 0.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {R"("mPlayMode": 0, "mDelayTime": 1)", {0, 2, 4, 4, 4}},
        {R"("mPlayMode": 1)", {2, 4, 2, 4, 2}},
        {R"("mPlayMode": 2)", {2, 4, 2, 0, 2}},
        {R"("mReverse": true)", {2, 0, 0}},
    };
    for (const auto& [settings, positions] : cases) {
        const Transform& placed = Place(fmt::format(
            R"({{"type": "EffectFunctionPosition", "mDuration": 2, "toPosition": [4, 0, 0], {}}})", settings));
        for (int replay = 0; replay < 2; ++replay) {
            for (const float x : positions) {
                Step(1, 1);
                EXPECT_NEAR(placed.GetLocalPosition().x, x, 1e-4) << settings;
            }
            // Switching the object off puts it back at its origin, and switching it on restarts
            // the tween with its delay, so the second replay has to give the same positions.
            placed.GetSceneObject().SetActive(false);
            EXPECT_EQ(placed.GetLocalPosition().x, 0);
            placed.GetSceneObject().SetActive(true);
        }
    }
}

TEST_F(PlacedTest, APathIsTravelledFacingForward) {
    const Transform& placed = Place(
        R"({"type": "EffectFunctionPath", "mDuration": 12}, {"type": "WaypointCircuit", "waypoints": ["#a", "#b", "#c"]})",
        R"({"name": "a"}, {"name": "b", "position": [0, 0, 3]}, {"name": "c", "position": [4, 0, 3]})");
    // The closed circuit measures 3 + 4 + 5 = 12 units, travelled in 12 seconds. After 5 seconds
    // the object has passed "b" at 3 and gone 2 further towards "c", which puts it at (2, 0, 3),
    // facing +x.
    Step(5, 1);
    ExpectNear(placed.GetPosition(), {2, 0, 3});
    ExpectNear(placed.GetForward(), kRight);
}

TEST_F(PlacedTest, EveryActivationIsDelayed) {
    SceneObject& object = Place(R"({"type": "Delay", "delayTime": 0.1})").GetSceneObject();
    // The delay of 0.1 seconds ends between the fourth and the sixth step. The second round shows
    // that it is counted afresh from the new activation.
    for (int round = 0; round < 2; ++round) {
        Step(4);
        EXPECT_FALSE(object.IsActive());
        Step(2);
        EXPECT_TRUE(object.IsActive());
        object.SetActive(false);
        object.SetActive(true);
    }
}

TEST_F(PlacedTest, MoveForwardSlidesAndSwitchesOff) {
    // Time is already running when the object is placed, so its own timing cannot lean on the
    // clock starting at zero.
    Step(1, 0.25f);
    const Transform& placed = Place(R"({"type": "MoveForward", "dir": [0, 4, 0]})");
    Step(3, 0.25f);
    // Three steps of 0.25 seconds at 4 units per second would make 3; the expected 2 means that
    // one of the three steps does not move the object.
    ExpectNear(placed.GetLocalPosition(), {0, 2, 0});
    Step(3, 0.25f);
    EXPECT_FALSE(placed.GetSceneObject().IsActive());
}

TEST_F(PlacedTest, ObjectsTurnAsTheirComponentsSay) {
    SceneObject& camera = SceneObject::Create("camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>().GetTransform().SetPosition({3, 3, 0});
    const Transform& tilted = Place(R"({"type": "LooAtCamera"})");
    const Transform& upright = Place(R"({"type": "LooAtCamera", "yOnly": false})");
    Transform& trail = Place(R"({"type": "FollowRotator"})");
    FowrardCtrl& turner = *Place(R"({"type": "FowrardCtrl"})").GetComponent<FowrardCtrl>();
    // A half turn is the awkward case, since the shortest way round is not unique. The component
    // disables itself once it has arrived.
    turner.SetFowrard(-kForward);
    trail.SetPosition({1, 0, 0});
    Step(20);
    // Seen from the origin the camera is as far up as it is to the right. The first object tilts
    // to face it, while the second leaves out the height and stays level.
    ExpectNear(tilted.GetForward(), Normalized({1, 1, 0}));
    ExpectNear(upright.GetForward(), kRight);
    ExpectNear(trail.GetForward(), -kRight);
    ExpectNear(turner.GetTransform().GetForward(), -kForward);
    EXPECT_FALSE(turner.IsEnabled());

    // A move of 5 units within one step brings back the default facing, unlike the move of 1 unit
    // before, which turned the object against its direction of travel.
    trail.SetPosition({6, 0, 0});
    Step();
    ExpectNear(trail.GetForward(), kForward);
}

TEST_F(PlacedTest, ASpriteSheetRunsFromTheTopLeft) {
    Renderer& renderer =
        *Place(R"({"type": "MeshRenderer"}, {"type": "AnimationSpriteSheet"}, {"type": "AlwayRender"})")
             .GetComponent<Renderer>();
    renderer.SetSharedMaterial(&Create<Material>());
    Step(1, 0.25f);
    // Four columns and two rows give the scale (0.25, 0.5). The offset (0.5, 0) is the third cell
    // of the lower row, the seventh of eight counted from the top left; 0.09 seconds later the
    // sheet has wrapped round to the first cell at (0, 0.5).
    EXPECT_EQ(renderer.GetSharedMaterial()->GetVector("_MainTex_ST"), Vec4(0.25f, 0.5f, 0.5f, 0));
    Step(1, 0.09f);
    EXPECT_EQ(renderer.GetSharedMaterial()->GetVector("_MainTex_ST"), Vec4(0.25f, 0.5f, 0, 0.5f));
    EXPECT_EQ(renderer.GetBounds().Size(), Vec3(1000));
}

TEST_F(PlacedTest, AModelFindsItsPartsAndRestoresItsShadows) {
    // "#hand" refers to the child of that name and a bare "#" to the placed object itself. Mode 2
    // is the two-sided mode that the reset has to bring back.
    Transform& model = Place(R"({"type": "MeshRenderer"}, {"type": "ModelExtend",
        "mPartList": [{"name": "weapon", "transform": "#hand"}], "mRenderList": [{"mode": 2, "renderer": "#"}]})",
                             R"({"name": "hand"})");
    ModelExtend& extend = *model.GetComponent<ModelExtend>();
    EXPECT_EQ(extend.GetPartWithName("weapon"), model.Find("hand"));
    extend.EnableRenderShadow(false);
    EXPECT_EQ(model.GetComponent<Renderer>()->GetShadowCastingMode(), ShadowCastingMode::Off);
    extend.ResetRenderShadow();
    EXPECT_EQ(model.GetComponent<Renderer>()->GetShadowCastingMode(), ShadowCastingMode::TwoSided);
}

TEST_F(PlacedTest, SpringBonesCarryOverToAnotherModel) {
    constexpr const char* kBones = R"({"name": "hip", "children": [{"name": "tail"}]})";
    Transform& first = Place(R"({"type": "SpringBone"})", kBones);
    SpringBone& chain = *first.GetComponent<SpringBone>();
    chain.Root = first.Find("hip/tail");
    chain.Settings.damping = 0.7f;
    chain.Colliders = {first.Find("hip")->GetSceneObject().AddComponent<SpringBoneCollider>()};
    auto& description = Create<SpringBoneDesc>();
    description.AddSpringBone(chain);

    Transform& second = Place("", kBones);
    description.ImportSpringBone(second.GetSceneObject());
    // Importing a second time must reuse or replace the first result, not add another chain.
    description.ImportSpringBone(second.GetSceneObject());
    ASSERT_EQ(second.GetSceneObject().GetComponentsInChildren<SpringBone>().size(), 1u);
    const SpringBone& copy = *second.GetComponent<SpringBone>();
    // References are carried over by their place in the hierarchy, so they have to point into the
    // second model and not back to the first. The second hip had no collider of its own before the
    // import.
    EXPECT_EQ(copy.Root.Get(), second.Find("hip/tail"));
    EXPECT_EQ(copy.Settings.damping, 0.7f);
    EXPECT_EQ(&copy.Colliders.at(0)->GetTransform(), second.Find("hip"));
}

} // namespace
} // namespace vantor
