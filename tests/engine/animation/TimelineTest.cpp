/*
 * Plays one timeline of 1.5 seconds on an actor, its voice and a prop, and checks poses, sound,
 * activation and events at chosen times. The fixture binds the objects to the track names and
 * starts the director, so each test begins at time 0 with playback running. Expected values come
 * from the clips' places on the timeline.
 */
#include "engine/animation/AnimationFixture.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/audio/AudioSource.h"
#include "support/TestSounds.h"

namespace vantor::engine {
namespace {

struct TimelineTest : AnimationFixture {
    TimelineTest() {
        AddRamp("out", "position.x", 0, 100).AddEvent({0, "o"});
        AddRamp("stay", "position.x", 40, 40).AddEvent({1, "s"});
        Add("voice", AudioClip::Decode(ToBytes(test::MakeWav(1)))());
        // "out" runs from 0 to 1 and "stay" from 0.5 to 1.5, listed in the opposite order. The
        // sound starts at 0.2, and the prop is active from 1 to 1.5.
        Director.SetTimeline(&Add<Timeline>("scene", R"({"type": "Timeline", "tracks": [
            {"name": "hero", "clips": [{"start": 0.5, "animation": "stay"}, {"animation": "out"}]},
            {"name": "hero", "kind": 2, "clips": [{"start": 0.2, "sound": "voice"}]},
            {"name": "prop", "kind": 1, "clips": [{"start": 1, "duration": 0.5}]}]})"));
        Director.Bind("hero", &Actor);
        Director.Bind("prop", &Prop);
        Director.Play();
    }

    TimelineDirector& Director = SceneObject::Create("director").AddComponent<TimelineDirector>();
    AudioSource& Voice = Actor.AddComponent<AudioSource>();
    SceneObject& Prop = SceneObject::Create("prop");
};

TEST_F(TimelineTest, PlaysEveryTrackAndHoldsExactlyAtItsEnd) {
    Step(1, 0.1f);
    EXPECT_NEAR(X(), 10, 1e-3f);
    EXPECT_FALSE(Prop.IsActive() || Voice.IsPlaying());
    // At 0.75 "out" gives 75 and "stay" 40, with equal weights.
    Step(1, 0.65f);
    EXPECT_NEAR(X(), (75 + 40) / 2.0f, 1e-3f) << "halfway through the overlap";
    EXPECT_TRUE(Voice.IsPlaying());

    // These steps would lead to 1.74, but time stops at the end, where the director still counts
    // as playing.
    Step(30, 0.033f);
    EXPECT_EQ(Director.GetTime(), 1.5);
    EXPECT_TRUE(Director.IsPlaying() && Prop.IsActive());
    EXPECT_FALSE(Voice.IsPlaying());
    EXPECT_EQ(X(), 40);
    EXPECT_EQ(Doll.Heard, "os");

    // Play at the held end starts over from 0.
    Director.Play();
    Step();
    EXPECT_NEAR(Director.GetTime(), kStep, 1e-6);
}

TEST_F(TimelineTest, LoopsOrStopsAtItsEnd) {
    Director.Wrap = DirectorWrapMode::Loop;
    Director.Speed = 2;
    // 2 * 0.4 seconds at speed 2 make 1.6, which is 0.1 into the second pass; its start raises "o"
    // again.
    Step(2, 0.4f);
    EXPECT_NEAR(Director.GetTime(), 0.1, 1e-6);
    EXPECT_EQ(Doll.Heard, "oso");

    Director.Wrap = DirectorWrapMode::None;
    Step(1, 1);
    EXPECT_FALSE(Director.IsPlaying());
    EXPECT_EQ(Director.GetTime(), 0);
    // Stopping sets the time back to 0 but leaves the actor in the last pose.
    EXPECT_EQ(X(), 40);
}

TEST_F(TimelineTest, JumpsPausesAndResumesWithItsSound) {
    Director.SetTime(0.7);
    Step();
    // A jump raises no events from the stretch it skips. The sound joins in at 0.7 - 0.2 = 0.5.
    EXPECT_EQ(Doll.Heard, "");
    EXPECT_NEAR(Voice.GetTime(), 0.5f, 1e-4f);
    Director.Pause();
    Step(5);
    EXPECT_FALSE(Voice.IsPlaying());
    Director.Resume();
    Step();
    EXPECT_NEAR(Voice.GetTime(), 0.52f, 1e-4f);
    Director.GetSceneObject().SetActive(false);
    EXPECT_FALSE(Director.IsPlaying() || Voice.IsPlaying());
}

TEST_F(TimelineTest, AnEventThatEndsTheDirectorEndsItsStep) {
    Doll.OnEvent = [&] {
        DestroyNow(*Director.GetTimeline());
        DestroyNow(Director.GetSceneObject());
    };
    Step(1, 0.3f);
    // The tracks after the hero's animation were not reached: the prop was not switched off, and
    // the sound due at 0.2 did not start.
    EXPECT_TRUE(Prop.IsActive());
    EXPECT_FALSE(Voice.IsPlaying());
}

} // namespace
} // namespace vantor::engine
