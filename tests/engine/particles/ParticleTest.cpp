/*
 * Checks particle systems first by their counts and then, together with lines and trails, by
 * captured pixels. In the drawing tests one unit is one pixel and the origin is in the middle of a
 * picture of 64 by 64, so expected places and areas can be worked out by hand. Systems are set up
 * through one helper and advanced either by frames or directly by Simulate.
 */
#include "engine/canvas/graphics/Mask.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/RenderStats.h"
#include "engine/world/ObjectTable.h"
#include "support/CanvasBuilder.h"
#include "support/PixelTest.h"

namespace vantor::engine {
namespace {

using namespace test;

ParticleSystem& AddSystem(const ParticleSettings& settings, Transform* parent = nullptr) {
    ParticleSystem& system = SceneObject::Create("effect", parent).AddComponent<ParticleSystem>();
    system.EditSettings() = settings;
    return system;
}

class Particles : public testing::Test, public TestEngine {};

TEST_F(Particles, RateBurstsDelayAndLimitDecideTheCountAtAnyFrameRate) {
    // Fractions do not count: 10.2 * 2 gives 20, (2 - 1.45) * 10 gives 5 and 0.75 * 10 gives 7.
    // The looping case starts at 0, 0.75 and 1.5, so its first burst comes three times and its
    // second at 0.6 and 1.35: 3 * 3 + 2 * 10 = 29. In the last case the first four particles have
    // died by then.
    const struct {
        ParticleSettings settings;
        int after2Seconds;
    } cases[] = {
        {{.rate = 10.2f}, 20},
        {{.startDelay = 1.45f, .rate = 10}, 5},
        {{.duration = 0.75f, .looping = false, .rate = 10}, 7},
        {{.duration = 0.75f, .rate = 0, .bursts = {{0, 3}, {0.6f, 10}}}, 29},
        {{.rate = 1e30f, .maxParticles = 7}, 7},
        {{.rate = 0, .bursts = {{0, 4}, {1.5f, 2}}, .lifetime = Vec2(1)}, 2},
    };
    // Two seconds pass either way, in steps of 0.5 or of 0.02, and bursts between two frames must
    // not be lost.
    for (const int frames : {4, 100})
        for (const auto& each : cases) {
            ParticleSystem& system = AddSystem(each.settings);
            Step(frames, 2.0f / static_cast<float>(frames));
            EXPECT_EQ(system.GetParticleCount(), each.after2Seconds) << &each - cases << " in " << frames;
        }
}

TEST_F(Particles, PauseStopAndRestartReachTheChildren) {
    ParticleSystem& parent = AddSystem({.rate = 0});
    ParticleSystem& child =
        AddSystem({.duration = 0.1f, .looping = false, .rate = 0, .bursts = {{0, 5}}, .lifetime = Vec2(1)},
                  &parent.GetTransform());
    Step(10);
    parent.Pause();
    // These frames would outlast the particles if the pause did not reach the child.
    Step(100);
    parent.Play();
    Step();
    EXPECT_EQ(child.GetParticleCount(), 5) << "frozen, then resumed without another burst";

    // Simulating to time 0 starts over before anything is emitted, so the next Play brings the
    // burst again.
    parent.Simulate(0);
    EXPECT_EQ(child.GetParticleCount(), 0);
    parent.Play();
    Step();
    // Stopping ends emission only: the particles live on, and the child counts as playing until
    // they are gone.
    parent.Stop();
    EXPECT_EQ(child.GetParticleCount(), 5);
    Step(60);
    EXPECT_FALSE(child.IsPlaying());

    parent.Simulate(0.5f);
    EXPECT_EQ(child.GetParticleCount(), 5);
    parent.GetSceneObject().SetActive(false);
    EXPECT_EQ(child.GetParticleCount(), 0);
}

class DrawnParticles : public PixelTest {
protected:
    DrawnParticles() {
        mCamera.SetOrthographic(true);
        mCamera.SetOrthographicSize(32); // A unit is a pixel.
    }

    template <class Ribbon>
    Ribbon& AddRibbon() {
        Ribbon& ribbon = SceneObject::Create("ribbon").AddComponent<Ribbon>();
        ribbon.SetSharedMaterial(&BuiltIn::GetMaterial(BuiltInShader::Unlit)); // It culls, so the winding counts.
        return ribbon;
    }

    Camera& mCamera = AddCamera();
};

TEST_F(DrawnParticles, FallFadeAndFaceTheCameraInOneDraw) {
    ParticleSystem& system = AddSystem({.rate = 0,
                                        .bursts = {{0, 3}},
                                        .angle = 0,
                                        .worldSpace = true,
                                        .gravity = {0, -40, 0},
                                        .lifetime = Vec2(2),
                                        .speed = Vec2(20),
                                        .size = Vec2(8),
                                        .colorOverLife = {kRed, kBlue},
                                        .sizeOverLife = {1, 0}});
    system.GetTransform().SetEulerAngles({0, 90, 0});
    system.Simulate(1);
    // The particles are in world space, so moving the system away must leave them where they are.
    system.GetTransform().SetPosition({1000, 0, 0});
    const Picture screen = Capture();
    // After 1 second they are 20 along x and 40 / 2 = 20 down, which is (32 + 20, 32 - 20). That
    // is half their life, so red and blue are mixed evenly and the size is 8 / 2 = 4. All three
    // cover the same 4 by 4 pixels.
    EXPECT_TRUE(IsColor(screen.At(52, 12), {0.5f, 0, 0.5f}));
    EXPECT_EQ(CountPixels(screen, {0.5f, 0, 0.5f}), 4 * 4);
    EXPECT_EQ(RenderStats::Get().draws, 1);

    const std::size_t objects = ObjectTable::Get().GetCount();
    DestroyNow(system.GetSceneObject());
    EXPECT_EQ(ObjectTable::Get().GetCount(), objects - 5) << "the object, its three components and the mesh";
}

TEST_F(DrawnParticles, InTheInterfaceTheyKeepItsOrderAndItsMasks) {
    RectTransform& canvas = AddOverlayCanvas();
    AddImage(canvas, {0, 0, 64, 64}, kBlue);
    Transform& holder =
        AddWidget<CanvasParticles>(AddWidget<RectMask>(canvas, {0, 0, 32, 64}).GetTransform(), {22, 22, 20, 20})
            .GetTransform();
    AddImage(canvas, {0, 0, 64, 32}, kGreen);
    ParticleSystem& system = AddSystem(
        {.rate = 0, .bursts = {{0, 1}}, .lifetime = Vec2(1), .speed = {}, .size = Vec2(10), .color = kRed}, &holder);
    const Picture screen = Capture();
    // The particle spans 27 to 37 both ways. The mask cuts it off at x = 32 and the green image,
    // which comes later in order, covers it up to y = 32. That leaves 5 by 5.
    EXPECT_EQ(CountPixels(screen, kRed), 5 * 5);
    EXPECT_TRUE(IsColor(screen.At(30, 34), kRed));
    // The canvas draws the particles in its own order, so the system's renderer must not draw them
    // a second time.
    EXPECT_FALSE(system.GetComponent<Renderer>()->IsEnabled());
    Step(50);
    EXPECT_EQ(CountPixels(Capture(), kRed), 0);
}

TEST_F(DrawnParticles, ALineHasItsWidthAndColours) {
    LineRenderer& line = AddRibbon<LineRenderer>();
    line.StartWidth = line.EndWidth = 4;
    line.EndColor = kRed;
    // The point in the middle is not set and stays at the origin, which lies on the line anyway.
    // Valid indices end at 2.
    line.SetPositionCount(3);
    line.SetPosition(0, {-20, 0, 0});
    line.SetPosition(2, {20, 0, 0});
    EXPECT_ANY_THROW(line.SetPosition(3, {}));
    const Picture screen = Capture();
    // Counting the background gives the area of the line whatever its colours: 40 long and 4 wide.
    // Its middle is halfway from white to red.
    EXPECT_EQ(CountPixels(screen, kBlack), 64 * 64 - 40 * 4);
    EXPECT_TRUE(IsColor(screen.At(32, 32), {1, 0.5f, 0.5f}));
}

TEST_F(DrawnParticles, ATrailFollowsItsObjectFadesAndCanBeCleared) {
    TrailRenderer& trail = AddRibbon<TrailRenderer>();
    trail.Lifetime = 0.25f;
    trail.StartWidth = trail.EndWidth = 2;
    // The object moves one pixel per frame, so the short lifetime leaves just the last stretch of
    // the way visible.
    for (int x = -20; x <= 20; ++x) {
        trail.GetTransform().SetPosition({x, 0, 0});
        Step();
    }
    const Picture screen = Capture();
    EXPECT_TRUE(IsColor(screen.At(45, 32), kWhite));
    EXPECT_EQ(CountPixels(screen, kWhite), 11 * 2);
    trail.GetTransform().SetPosition({-20, 20, 0});
    // Clearing after the jump also prevents a ribbon from the old place to the new one.
    trail.Clear();
    EXPECT_EQ(CountPixels(Capture(), kWhite), 0);
}

} // namespace
} // namespace vantor::engine
