/*
 * Steps a test engine frame by frame and compares where the orbiting camera's eye ends up with
 * positions worked out by hand. The fixture has already run one step when a test body starts, so
 * the camera stands in its starting pose: 9 from the target, pitch 20, yaw 180.
 */
#include "scene/camera/CameraFollow.h"

#include "core/GameConst.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "support/ExpectNear.h"
#include "support/TestEngine.h"

namespace vantor {
namespace {

using namespace engine;
using test::ExpectNear;

class CameraFollowTest : public testing::Test, public test::TestEngine {
protected:
    CameraFollowTest() {
        Orbit.SetTarget(&Role);
        Step();
    }

    Vec2 GetAngle() const {
        Vec2 angle;
        Orbit.GetAngle(angle.x, angle.y);
        return angle;
    }
    Vec3 GetEye() const { return Lens.GetTransform().GetPosition(); }

    Transform& Role = SceneObject::Create("role").GetTransform();
    Camera& Lens = SceneObject::Create("camera").AddComponent<Camera>();
    // Declared after Lens because its initialiser uses Lens, and members are initialised in order
    // of declaration.
    CameraFollow& Orbit = CameraFollow::Bind(Lens.GetSceneObject());
};

TEST_F(CameraFollowTest, OrbitsItsTargetWithinLimits) {
    ExpectNear(GetEye(), {0, 9 * std::sin(20 * kDegToRad), 9 * std::cos(20 * kDegToRad)});
    EXPECT_FLOAT_EQ(QualitySettings::Get().shadowDistance, 32.5f);

    // The yaw goes from 180 to 90, half a degree for each unit swiped, while the pitch stops at 15
    // and the pinch stops at distance 6.
    Orbit.Swipe(-180, 100);
    Orbit.Pinch(100);
    EXPECT_EQ(GetAngle(), Vec2(15, 90));
    Role.SetPosition({50, 0, 0});
    Step(200);
    ExpectNear(GetEye(), {50 - 6 * std::cos(15 * kDegToRad), 6 * std::sin(15 * kDegToRad), 0});

    // With both limits equal the zoom range has no width, so a ratio taken over it would divide by
    // zero; a finite 15 is expected.
    Orbit.MinDistance = Orbit.MaxDistance;
    Orbit.Pinch(1);
    EXPECT_EQ(QualitySettings::Get().shadowDistance, 15);
}

TEST_F(CameraFollowTest, StaysAboveWalkableGround) {
    SceneObject& wall = SceneObject::Create("wall");
    wall.SetLayer(GameConst::NavigactionMask);
    // Sharing the eye's z puts the wall right at the camera, which would otherwise be at a height
    // of about 3.08.
    wall.GetTransform().SetPosition({0, 5, GetEye().z});
    wall.AddComponent<BoxCollider>();
    Step();
    EXPECT_NEAR(GetEye().y, 7, 1e-3);
}

TEST_F(CameraFollowTest, FingersHeldApartKeepZoomingAndBlockSwipes) {
    Input::PostPointerDown(0, {100, 100});
    Input::PostPointerDown(1, {200, 100});
    Step();
    Input::PostPointerMove(1, {210, 100});
    // The finger moves once, yet three steps each take 0.3 off the distance: 9 becomes 8.1.
    Step(3);
    EXPECT_NEAR(Orbit.Distance, 9 - 3 * 0.3f, 1e-4);
    Orbit.Swipe(100, 0);
    EXPECT_EQ(GetAngle().y, 180);
}

TEST_F(CameraFollowTest, SwingsBehindTheTargetAndThenStops) {
    Role.SetEulerAngles({0, 90, 0});
    Orbit.autoRotation = true;
    Step(300);
    EXPECT_FALSE(Orbit.autoRotation);
    // Turned by 90 degrees the target faces +x, so behind it is about x = -9 * cos(20°) = -8.46.
    EXPECT_LT(GetEye().x, -8);
}

TEST_F(CameraFollowTest, ShakesFadeCycleByCycleAndFollowOneAnother) {
    const Vec3 rest = GetEye();
    Orbit.ResetShake();
    Orbit.AddShakeInfo(1, 0, 0, 2, 4, 0);
    // A shake of zero cycles must add nothing and must not hold up the next one.
    Orbit.AddShakeInfo(9, 9, 9, 0, 0, 0);
    Orbit.AddShakeInfo(3, 0, 0, 1, 4, 8);
    Orbit.StartShake();
    // One sample per second of a four-second cycle hits its peaks and zeros. The first shake
    // halves in its second cycle, from 1 to 0.5, and the third, given 8 as its last argument,
    // peaks in the ninth sample.
    for (const float expected : {1.0f, 0.0f, -1.0f, 0.0f, 0.5f, 0.0f, -0.5f, 0.0f, 3.0f, 0.0f, -3.0f, 0.0f, 0.0f}) {
        Step(1, 1);
        EXPECT_NEAR(GetEye().x - rest.x, expected, 1e-3); // The camera's right is the world's left.
    }
}

TEST_F(CameraFollowTest, TheFieldOfViewReachesTheCameraOnlyWhenItChanges) {
    Orbit.SetFieldOfView(55);
    EXPECT_EQ(Lens.GetFieldOfView(), 60);
    Orbit.DOFieldOfView(30, 0.1f);
    Step(6);
    EXPECT_EQ(Lens.GetFieldOfView(), 30);

    Orbit.DOFieldOfView(90, 1);
    // The one-second tween is still running here, so the steps that follow check that it does not
    // outlive the component.
    DestroyNow(Orbit);
    Step(2);
    EXPECT_EQ(SceneObject::Find("CamerafocalPoint"), nullptr);
}

} // namespace
} // namespace vantor
