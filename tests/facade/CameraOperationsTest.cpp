/*
 * Calls the camera operations as scripts do, from Lua on the transforms of two objects, and checks
 * their effect on the C++ components. The fixture boots the client, creates the objects and then
 * gives Lua its names for them. Each test adds the components it needs in C++, runs the script
 * and, where the effect shows only in a frame, steps before it looks. Cameras, mirror, depth
 * camera and pointer raycasts are covered this way.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture.h"
#include "rendering/lighting/DepthCameraHelper.h"
#include "rendering/lighting/GlobalGIConfig.h"
#include "rendering/quality/UICamera3D.h"
#include "rendering/reflection/Reflection.h"
#include "rendering/weather/Weather.h"
#include "support/TestClient.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

using namespace engine;

/// For the operations whose components the scripts cannot see. They know the objects as `rig` and `eye`.
class CameraOperationsTest : public testing::Test, public test::TestClient {
public:
    using TestClient::Run;

    void SetUp() override {
        Boot();
        mRig = SceneObject::Create("rig");
        mEye = SceneObject::Create("eye").AddComponent<Camera>();
        // The objects must exist by now, since Find looks them up by name. The unqualified Run is
        // the client's, through the using declaration; testing::Test has a private one of its own.
        Run("rig, eye = Engine.SceneObject.Find('rig'), Engine.SceneObject.Find('eye')");
    }

protected:
    Ref<SceneObject> mRig;
    Ref<Camera> mEye;
};

TEST_F(CameraOperationsTest, TechniquesAreRetargetedAndSwitched) {
    auto& lighting = mRig->AddComponent<GlobalGIConfig>();
    auto& weather = mRig->AddComponent<Weather>();
    weather.SetCamera(mEye.Get());
    Run(R"(rig.transform:SetGlobalGICamera(eye:GetComponent(Engine.Camera))
           rig.transform:SetCameraQuality(1)
           rig.transform:AddUICamera3D()
           rig.transform:AddUICamera3D())");
    EXPECT_EQ(lighting.GetCamera(), mEye.Get());
    EXPECT_TRUE(weather.IsEnabled());
    EXPECT_TRUE(mRig->GetComponent<UICamera3D>());

    Run("rig.transform:SetCameraQuality(2) rig.transform:RemoveUICamera3D()");
    Step();
    // Quality 1 left the weather on and quality 2 switches it off.
    EXPECT_FALSE(weather.IsEnabled());
    // One removal is enough after two additions, so the second addition must not have left another
    // component.
    EXPECT_FALSE(mRig->GetComponent<UICamera3D>());
}

TEST_F(CameraOperationsTest, AMirrorTakesACameraOrTheTransformOfOne) {
    mRig->AddComponent<Reflection>();
    mEye->SetTargetTexture(&Create<RenderTexture>(30, 30));
    mRig->AddComponent<Camera>().SetTargetTexture(&Create<RenderTexture>(60, 60));
    // The order matters. The mirror is a third as wide as its camera's texture, 30 / 3 = 10 for
    // the eye and 60 / 3 = 20 for the rig. An object without a camera and nil must both keep the
    // eye set before them, so they still expect 10.
    for (const auto& [target, width] : {std::pair("eye.transform", 10),
                                        {"new.transform", 10},
                                        {"nil", 10},
                                        {"rig:GetComponent(Engine.Camera)", 20}}) {
        Run(fmt::format("new = Engine.SceneObject('no camera') rig.transform:SetCameraTarget({})", target));
        // The reflection texture is read from the shader globals only after a step, so that the
        // new target has been used.
        Step();
        EXPECT_EQ(ShaderGlobals::Get().properties.GetTexture("_SkarnReflectionTex")->GetWidth(), width) << target;
    }
}

TEST_F(CameraOperationsTest, TheDepthCameraStandsBehindItsObjectAlongTheLight) {
    mEye->GetSceneObject().AddComponent<DepthCameraHelper>();
    mRig->AddComponent<Light>().GetTransform().SetEulerAngles({0, 90, 0});
    Run("eye:SetDepthCameraLight(rig:GetComponent(Engine.Light)) eye:SetDepthCameraFollowObj(rig)");
    Step();
    // The light is turned 90 degrees about y and shines along +x. The followed object stands at
    // the origin, so ten units back against the light is (-10, 0, 0).
    EXPECT_LT(glm::distance(mEye->GetTransform().GetPosition(), {-10, 0, 0}), 1e-4f);
}

TEST_F(CameraOperationsTest, TheMaskChoosesWhichCollidersTakePointers) {
    mRig->AddComponent<BoxCollider>().GetTransform().SetPosition({0, 0, 5});
    mRig->SetLayer(9);
    Run("raycaster = eye:AddComponent(Engine.PhysicsRaycaster)");
    std::vector<PointerHit> hits;
    // The collider is on layer 9, bit 512. In Lua ~(1 << 9) is -513 and 0xFFFFFFFF is 4294967295,
    // so the mask must take negative numbers and ones above the signed 32-bit range.
    for (const auto& [mask, count] : {std::pair("1 << 9", 1u), {"~(1 << 9)", 0u}, {"0xFFFFFFFF", 1u}}) {
        Run(fmt::format("raycaster:SetMask({})", mask));
        // Aims at the pixel over the middle of the box. The list is reused, and the counts 1, 0, 1
        // hold only if each cast replaces the old hits.
        Raycaster::RaycastAll(mEye->WorldToScreenPoint({0, 0, 5}), hits);
        EXPECT_EQ(hits.size(), count) << mask;
    }
    // These are the hits of the last mask, which lets every layer through.
    EXPECT_EQ(hits.at(0).object, mRig);
}

} // namespace
} // namespace vantor
