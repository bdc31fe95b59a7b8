/*
 * Drives an Animator with small clips and controllers written as JSON, and reads the result from
 * the actor's transform and from Doll, a component that counts changes and writes down events.
 * Step(frames, seconds) moves the engine on, by 0.02 seconds if no time is given, so the expected
 * numbers follow from the clip's keys and the time passed. The tests go from single curves through
 * fades, events, layers and culling to a constraint that works on top of the animation.
 */
#include "base/Error.h"
#include "engine/animation/AnimationFixture.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/LookAtConstraint.h"
#include "engine/render/Camera.h"

namespace vantor::engine {
namespace {

struct AnimatorTest : AnimationFixture {
    /// Gives the animator one state for each of the clips, under the clip's name.
    void UseStates(std::initializer_list<std::string_view> clips) {
        // The first clip in the list becomes the state in which the layer starts, so the order of
        // the names matters to the tests.
        std::string states;
        for (const std::string_view clip : clips)
            states += fmt::format(R"({}{{"name": "{}", "clip": "{}"}})", states.empty() ? "" : ",", clip, clip);
        Motor.SetController(&Add<AnimatorController>(
            "controller", R"({"type": "AnimatorController", "layers": [{"states": [)" + states + "]}]}"));
    }

    Animator& Motor = Actor.AddComponent<Animator>();
};

TEST(AnimationCurveTest, RunsStraightBendsAndJumps) {
    // Two keys at time 2 make the jump, and at exactly 2 the later one counts. Keys without slopes
    // run straight, so 0.5 gives 1. Slopes of 0 ease in and out: at 2.5, a quarter of the way, the
    // share is 3/16 - 2/64 = 0.15625, which gives 11.5625. Outside the keys the end values hold.
    const AnimationCurve curve{{{0, 0}, {2, 4}, {2, 10, 0, 0}, {4, 20, 0, 0}}};
    for (const Vec2& point : {Vec2(-1, 0), {0.5f, 1}, {2, 10}, {2.5f, 11.5625f}, {3, 15}, {9, 20}})
        EXPECT_FLOAT_EQ(curve.Evaluate(point.x), point.y) << point.x;
    // The constant is too large for a signed 32-bit int, so the cast turns it into the negative
    // number with the same bits.
    EXPECT_EQ(HashAnimationName("123456789"), static_cast<int>(0xCBF43926));
}

TEST_F(AnimatorTest, DrivesOnlyTheLanesAndFieldsThatItsCurvesName) {
    Transform& arm = SceneObject::Create("arm", &Actor.GetTransform()).GetTransform();
    // A key without a time is at 0, and one without a value has the value 0. The last three curves
    // name a missing child, a lane that positions lack and a color without its lane; they must do
    // nothing and not disturb the others.
    Add("wave", R"({"type": "AnimationClip", "curves": [
        {"path": "arm", "field": "position.y", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 8}]},
        {"path": "arm", "field": "rotation.y", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 360}]},
        {"path": "arm", "component": "SceneObject", "field": "active", "keys": [{"value": 1}, {"time": 1}]},
        {"component": "Puppet", "field": "hide", "keys": [{"value": 0}, {"time": 1, "value": 1}]},
        {"component": "Puppet", "field": "tint.a", "keys": [{"value": 1}, {"time": 1, "value": 0}]},
        {"path": "leg", "field": "position.x"}, {"field": "position.w"}, {"component": "Puppet", "field": "tint"}]})");
    UseStates({"wave"});
    Step(1, 0.25f);
    // No curve drives x, so a value set by code in the middle of the clip has to stay.
    arm.SetLocalPosition({7, 0, 0});
    // The time is now 0.75: y is 6, the turn is 270 degrees and alpha is 0.25 * 255, rounded to
    // 64. Flags do not blend but keep the value of the last key until the next one is reached, so
    // both still have their first value.
    Step(1, 0.5f);
    EXPECT_NEAR(glm::distance(arm.GetLocalPosition(), {7, 6, 0}), 0, 1e-4f);
    EXPECT_NEAR(arm.GetEulerAngles().y, 270, 1e-2f);
    EXPECT_FALSE(Doll.Hide);
    EXPECT_EQ(Doll.Tint, (Color32{10, 20, 30, 64}));
    EXPECT_TRUE(arm.GetSceneObject().IsActive());

    Step(1, 0.25f);
    EXPECT_TRUE(Doll.Hide);
    EXPECT_FALSE(arm.GetSceneObject().IsActive());
    const int changes = Doll.Changes;
    // The clip still has curves for the arm, and the steps that follow must cope with its absence.
    DestroyNow(arm.GetSceneObject());
    Step(2, 0.5f);
    EXPECT_EQ(Doll.Changes, changes) << "a field that stands still is left in peace";
    // The time keeps counting past the end of a clip that does not loop: 0.25 + 0.5 + 0.25 + 2 *
    // 0.5 = 2 passes.
    EXPECT_FLOAT_EQ(Motor.GetCurrentState().normalizedTime, 2);
}

TEST_F(AnimatorTest, CrossFadesWithoutAJumpEvenWhenInterrupted) {
    AddRamp("a", "position.x", 10, 10);
    AddRamp("b", "position.x", 20, 20);
    AddRamp("left", "rotation.y", 350, 350);
    AddRamp("right", "rotation.y", 30, 30);
    UseStates({"a", "b", "left", "right"});
    Step();
    Motor.CrossFade(HashAnimationName("b"), 1);
    // The target counts as the current state from the start of the fade, not from its end.
    EXPECT_EQ(Motor.GetCurrentState().hash, HashAnimationName("b"));
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(X(), 15);

    // The new fade starts from the pose reached, x = 15, however often it is asked for. "left" has
    // no curve for x, so x returns to its rest value 0 and is at 7.5 halfway.
    for (int i = 0; i < 10; ++i)
        Motor.CrossFade(HashAnimationName("left"), 1);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(X(), 7.5f) << "on its way back to rest";
    Step(1, 0.5f);
    EXPECT_EQ(X(), 0);
    Motor.CrossFade(HashAnimationName("right"), 1);
    // From 350 to 30 degrees is 40 degrees across zero, so halfway is 10. Plain averaging would
    // give 190.
    Step(1, 0.5f);
    EXPECT_NEAR(Actor.GetTransform().GetEulerAngles().y, 10, 1e-2f) << "the short way round";

    // "a" exists in layer 0 alone, so asking for it in layer 1 is logged and changes nothing.
    Motor.CrossFade(HashAnimationName("a"), 0, 1);
    EXPECT_TRUE(Logged.Has("has no state"));
    EXPECT_EQ(Motor.GetCurrentState().hash, HashAnimationName("right"));
}

TEST_F(AnimatorTest, RaisesEachEventOncePerPass) {
    AnimationClip& clip = AddRamp("run", "position.x", 0, 1, true);
    // The events are added last to first, yet have to be heard in the order of their times.
    for (const AnimationEvent& event : {AnimationEvent{1, "]"}, {0.5f, "m"}, {0, "["}})
        clip.AddEvent(event);
    UseStates({"run"});
    const struct {
        int frames;
        float seconds;
        const char* heard;
    } steps[] = {{1, 0, "["}, {24, 0.02f, ""}, {1, 0.02f, "m"}, {25, 0.02f, "]["}, {1, 2.25f, "m][m]["}};
    // Ending a pass and starting the next falls into one step, hence "][". The last step goes from
    // 1 to 3.25 and so passes 1.5, 2, 2.5 and 3.
    for (const auto& step : steps) {
        Step(step.frames, step.seconds);
        EXPECT_EQ(std::exchange(Doll.Heard, ""), step.heard);
    }
    // Backwards from 3.25 to 2.25 the start of a pass is met before the end of the one below it,
    // then the middle at 2.5.
    Motor.Speed = -1;
    Step(1, 1);
    EXPECT_EQ(std::exchange(Doll.Heard, ""), "[]m");
    // One step now spans about twenty million passes, so the number of events raised per step must
    // have a bound.
    Motor.Speed = 1e9f;
    Step();
    EXPECT_LT(Doll.Heard.size(), 20u);
}

TEST_F(AnimatorTest, AnEventsReceiverMayChangeOrDestroyAnything) {
    AnimationClip& clip = AddRamp("run", "position.x", 0, 1);
    for (int i = 0; i < 3; ++i)
        clip.AddEvent({0, "e"});
    UseStates({"run"});
    // The first event empties the list being worked through, advances the same animator from
    // within and takes its controller away. The second is still heard; it destroys the actor, and
    // so the third is not.
    Doll.OnEvent = [&] {
        clip.ClearEvents();
        Motor.Advance(1);
        Motor.SetController(nullptr);
        if (Doll.Heard == "ee")
            DestroyNow(Actor);
    };
    Motor.Advance(0);
    EXPECT_EQ(Doll.Heard, "ee");
}

TEST_F(AnimatorTest, FollowsParametersExitTimesLayersAndOverrides) {
    AddRamp("idle", "position.x", 1, 1);
    AddRamp("hit", "position.x", 2, 2);
    AddRamp("top", "position.x", 3, 3);
    auto& base = Add<AnimatorController>("base", R"({"type": "AnimatorController", "parameters": [{"name": "mood"}],
        "layers": [
          {"states": [{"name": "Idle", "clip": "idle"},
                      {"name": "Hit", "clip": "hit", "speed": 2, "transitions": [{"to": "Idle", "exitTime": 1}]}],
           "anyStateTransitions": [{"to": "Hit", "conditions": [{"parameter": "mood", "comparison": 2, "value": 4}]}]},
          {"states": [{"name": "None"}, {"name": "Top", "clip": "top"}]}]})");
    auto& own = Create<AnimatorOverrideController>(&base);
    // The replacement goes by the clip's name. From then on the controller finds "my_hit" where
    // "hit" was, while "idle" still comes from the base.
    own.Override("hit", &AddRamp("my_hit", "position.x", 20, 20));
    EXPECT_FALSE(own.FindClip("hit"));
    EXPECT_TRUE(own.FindClip("my_hit") && own.FindClip("idle"));
    Motor.SetController(&own);

    // A mood of 4 does not meet the condition and 5 does, so the limit itself is excluded.
    Motor.SetInteger(HashAnimationName("mood"), 4);
    Step();
    EXPECT_EQ(X(), 1);
    Motor.SetInteger(HashAnimationName("mood"), 5);
    // At speed 2, 25 steps of 0.02 seconds play about one second of the clip, up to its exit time.
    // With the mood back at 0, the next step can then return to Idle.
    Step(25);
    EXPECT_EQ(X(), 20);
    Motor.SetInteger(HashAnimationName("mood"), 0);
    Step();
    EXPECT_EQ(X(), 1);
    // No layer is given, yet the state is found in the second one, whose 3 then covers the 1 from
    // below.
    Motor.Play(HashAnimationName("Top"));
    Step();
    EXPECT_EQ(X(), 3);

    // The override controller still refers to its base. The animator must end up without a state,
    // shown as hash 0.
    DestroyNow(base);
    Step();
    EXPECT_EQ(Motor.GetCurrentState().hash, 0);
}

TEST_F(AnimatorTest, AnUpperLayerLeavesTheLanesThatItDoesNotDriveToTheLayersBelow) {
    AddRamp("across", "position.x", 0, 10);
    AddRamp("turn", "rotation.y", 0, 90);
    AddRamp("up", "position.y", 0, 10);
    AddRamp("level", "rotation.x", 0, 0);
    // Each layer drives one lane. If a layer wrote a whole position or rotation, "up" would reset
    // x to 0 and "level" would undo the turn.
    Motor.SetController(&Add<AnimatorController>("layered", R"({"type": "AnimatorController", "layers": [
        {"states": [{"name": "Walk", "clip": "across"}]}, {"states": [{"name": "Turn", "clip": "turn"}]},
        {"states": [{"name": "Bob", "clip": "up"}]}, {"states": [{"name": "Level", "clip": "level"}]}]})"));
    Step(1, 0.5f);
    EXPECT_NEAR(X(), 5, 1e-4f);
    EXPECT_NEAR(Actor.GetTransform().GetLocalPosition().y, 5, 1e-4f);
    EXPECT_NEAR(Actor.GetTransform().GetLocalEulerAngles().y, 45, 1e-3f);
}

TEST_F(AnimatorTest, StartsOverAfterDeactivationUnlessItKeepsItsState) {
    AddRamp("a", "position.x", 0, 0);
    AddRamp("b", "position.x", 0, 100);
    UseStates({"a", "b"});
    for (const bool keep : {true, false}) {
        Motor.KeepStateOnDisable = keep;
        // Starts halfway, at x = 50. The five inactive steps must not count, so one active step
        // gives 52; without the kept state, "a" starts again at 0.
        Motor.Play(HashAnimationName("b"), 0, 0.5f);
        Actor.SetActive(false);
        Step(5);
        Actor.SetActive(true);
        Step();
        EXPECT_NEAR(X(), keep ? 52 : 0, 1e-3f);
    }
}

TEST_F(AnimatorTest, ACulledAnimatorMovesOnlyWhileACameraSeesIt) {
    AddRamp("a", "position.x", 0, 1);
    UseStates({"a"});
    Motor.Culling = AnimatorCulling::CullCompletely;
    Spawn(R"({"type": "SceneObject", "components": [{"type": "MeshFilter", "mesh": "builtin:cube"},
              {"type": "MeshRenderer"}]})")
        .GetTransform()
        .SetParent(&Actor.GetTransform());
    Transform& eye = SceneObject::Create("camera").AddComponent<Camera>().GetTransform();
    eye.SetPosition({0, 0, 10});
    Step(2);
    // The measure is taken after two steps, so movement from before the first look of the camera
    // does not matter.
    const float unseen = X();
    Step(5);
    EXPECT_EQ(X(), unseen);
    eye.SetPosition({0, 0, -10});
    Step(5);
    EXPECT_GT(X(), unseen);
}

TEST_F(AnimatorTest, BadContentIsRefused) {
    // In order: keys that go back in time, a layer without states, a transition to an unknown
    // state, and a controller that is its own base, since each document is added as "self".
    for (const char* document : {
             R"({"type": "AnimationClip", "curves": [{"keys": [{"time": 2}, {"time": 1}]}]})",
             R"({"type": "AnimatorController", "layers": [{}]})",
             R"({"type": "AnimatorController", "layers": [{"states": [{"transitions": [{"to": "x"}]}]}]})",
             R"({"type": "AnimatorOverrideController", "base": "self"})",
         })
        EXPECT_THROW(Add("self", document), Error) << document;
}

TEST_F(AnimatorTest, ALookAtConstraintHasTheLastWordOnceItsSourcesWeigh) {
    AddRamp("turn", "rotation.y", 10, 10);
    UseStates({"turn"});
    auto& constraint = Actor.AddComponent<LookAtConstraint>();
    Transform& target = SceneObject::Create("target").GetTransform();
    target.SetPosition(kRight);
    constraint.AddSource(&target, 0);
    Step();
    EXPECT_NEAR(Actor.GetTransform().GetEulerAngles().y, 10, 1e-2f);
    // With a single source its weight sets no strength: 0.5 turns the actor the whole way to 90,
    // not halfway. The clip goes on writing 10, so the constraint must run after it.
    constraint.SetSourceWeight(0, 0.5f);
    Step();
    EXPECT_NEAR(Actor.GetTransform().GetEulerAngles().y, 90, 1e-2f);
}

} // namespace
} // namespace vantor::engine
