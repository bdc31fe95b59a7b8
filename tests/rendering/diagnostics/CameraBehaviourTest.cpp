/*
 * Draws a white quad from one object through a camera that sits on another, and checks that
 * handing it a copied camera takes it out of the main picture.
 */
#include "engine/world/Instantiate.h"
#include "rendering/diagnostics/TestCmdBuffer.h"
#include "support/TechniqueTest.h"

namespace vantor {
namespace {

using namespace engine;
using namespace test;

using CameraBehaviourTest = TechniqueTest;

TEST_F(CameraBehaviourTest, HearsItsCameraFromAnotherObject) {
    auto& quad = SceneObject::Create("quad").AddComponent<TestCmdBuffer>();
    quad.GetTransform().SetPosition({2, 0, 0});
    EXPECT_TRUE(IsColor(Seen(Capture(), {2, 0, 0}), kWhite));

    Camera& copy = Instantiate(MainCamera);
    // Disabled, so the copy can't put the quad back on the screen.
    copy.SetEnabled(false);
    Step();
    EXPECT_EQ(copy.GetSceneObject().GetComponents().size(), 2u) << "the copied forwarder has no owner";

    quad.SetCamera(&copy);
    EXPECT_EQ(CountPixels(Capture(), kWhite), 0);
}

} // namespace
} // namespace vantor
