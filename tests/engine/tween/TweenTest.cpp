/*
 * Steps the engine through tweens of a single float and checks its value and the number of
 * completions against sums done by hand. MoveTo starts a linear tween on the fixture's value, and
 * nothing moves until Step. Several tweens may write the same value, so the order in which they
 * run decides what is left there. A step lasts 0.02 seconds unless a test gives another length.
 */
#include "base/Error.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SceneObject.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <climits>

namespace vantor::engine {
namespace {

class TweenTest : public testing::Test, public test::TestEngine {
protected:
    // The tween reads and writes `value` through `this`, so it must not be stepped after the
    // fixture is gone. A null target ties it to no object.
    TweenHandle MoveTo(float end, float seconds, const Object* target = nullptr) {
        const auto get = [this] { return value; };
        const auto set = [this](float now) { value = now; };
        return StartTween(target, get, set, end, seconds)->SetEase(Ease::Linear);
    }

    float value = 0;
    int completions = 0;
    const std::function<void()> count = [this] { ++completions; };
};

TEST(EaseTest, EveryCurveIsContinuousFromZeroToOne) {
    // The ids run past both ends of the named curves, so unknown ones must be continuous too.
    for (int id = -1; id < 40; ++id)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(ApplyEase(Ease{id}, step / 1000.0f), ApplyEase(Ease{id}, (step + 1) / 1000.0f), 0.05) << id;
    EXPECT_FLOAT_EQ(ApplyEase(Ease{1}, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InCubic, 0.5f), 0.125f);
    // The second half is 1 - 2 * (1 - 0.75)^2 = 0.875.
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutQuad, 0.75f), 0.875f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::Default, 0.5f), 0.75f);
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLoopsFromThere) {
    const TweenHandle tween = MoveTo(20, 1)->SetDelay(0.5f)->SetLoops(2)->OnComplete(count);
    Step(10);
    // Set during the delay, after 0.2 seconds, this becomes the start of the tween in place of 0.
    value = 10;
    Step(40);
    EXPECT_NEAR(value, 15, 1e-3);
    Step(35);
    // After 85 steps, 1.7 seconds, the second loop is 0.2 along: 10 + 0.2 * 10 = 12. The delay is
    // not repeated.
    EXPECT_NEAR(value, 12, 1e-3);
    Step(39);
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(value, 20);
    EXPECT_FALSE(tween->IsActive());
    Step(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ExtremeLengthsAndCountsNeitherHangNorEndWrongly) {
    MoveTo(1, -5)->OnComplete(count);
    MoveTo(1, 1e-30f)->SetLoops(INT_MAX)->OnComplete(count);
    const TweenHandle endless = MoveTo(1, 0)->SetLoops(-1)->OnComplete(count);
    StartSequence()->AppendInterval(1e-30f).SetLoops(-1)->OnComplete(count);
    Step(3);
    // Only the two finite tweens complete; the endless ones of no length must still let each step
    // return.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(endless->IsActive());
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, KillOrALostTargetEndsItQuietlyAndDropsItsCallbacks) {
    SceneObject& target = SceneObject::Create("target");
    MoveTo(1, 1, &target)->OnComplete(count);
    TweenHandle killed = MoveTo(1, 1);
    // The callback holds a handle to its own tween, a cycle that is broken only when Kill drops
    // the callbacks. The weak pointer below proves it.
    killed->OnComplete([this, killed] { ++completions; });
    Step(10);
    const float stoodAt = value;
    DestroyNow(target);
    killed->Kill();
    const std::weak_ptr<Tween> watch = std::exchange(killed, nullptr);
    Step(60);
    EXPECT_EQ(value, stoodAt);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(Logged.Has(""));
}

TEST_F(TweenTest, CallbacksMayFailKillAndStartTweens) {
    TweenHandle victim;
    MoveTo(1, 0)->OnComplete([] { throw Error("broken"); });
    MoveTo(2, 0)->OnComplete([&] {
        // The victim was started later and has not run in this step, so its 9 is never written.
        victim->Kill();
        for (int i = 0; i < 100; ++i)
            MoveTo(3, 0)->OnComplete(count);
    });
    victim = MoveTo(9, 0);
    Step();
    // Tweens started inside a callback wait for the next step, so the value is not yet 3.
    EXPECT_EQ(value, 2);
    Step();
    EXPECT_EQ(completions, 100);
    EXPECT_EQ(Logged.Count("broken"), 1);
}

TEST_F(TweenTest, ASequencePlaysEveryStepInTurnEvenAcrossALongFrame) {
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(value); };
    const auto sequence = StartSequence();
    const TweenHandle rise = MoveTo(10, 1);
    sequence->AppendCallback(note).Append(rise).AppendInterval(1).AppendCallback(note).Append(MoveTo(4, 1));
    sequence->AppendCallback(note).SetLoops(2)->OnComplete(count);
    // A tween already in one sequence cannot be added to another.
    EXPECT_THROW(StartSequence()->Append(rise), Error);

    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    Step(1, 2);
    // At 2.5 seconds the last tween is halfway from 10 to 4.
    EXPECT_FLOAT_EQ(value, 7);
    Step(1, 1);
    // At 3.5 seconds the second loop is half a second in. The rise starts again from the 0 it
    // first read, not from the current 4, which would give 7.
    EXPECT_FLOAT_EQ(value, 5);
    Step(1, 100);
    EXPECT_THAT(seen, testing::ElementsAre(0, 10, 4, 4, 10, 4));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(rise->IsActive());
}

TEST_F(TweenTest, TransformShortcuts) {
    const auto make = []() -> Transform& { return SceneObject::Create("turning").GetTransform(); };
    Transform &spinning = make(), &shortest = make(), &looking = make();
    TweenLocalRotation(spinning, {0, 0, 720}, 1, RotateMode::Beyond360)->SetEase(Ease::Linear);
    TweenLocalRotation(shortest, {0, 0, 720 + 280}, 1, RotateMode::Shortest)->SetEase(Ease::Linear);
    TweenLookAt(looking, {5, 0, 0}, 1)->SetEase(Ease::Linear);
    TweenLocalY(shortest, 8, 1)->SetEase(Ease::Linear);
    shortest.SetLocalPosition({3, 0, 0});
    Step(1, 0.125f);
    EXPECT_NEAR(spinning.GetLocalEulerAngles().z, 90, 0.01);
    // 1000 degrees is 280 after two full turns, and the short way there is -80; an eighth of that
    // is -10, read back as 350.
    EXPECT_NEAR(shortest.GetLocalEulerAngles().z, 350, 0.01);
    EXPECT_NEAR(looking.GetEulerAngles().y, 11.25, 0.01);
    // The tween writes y alone, so the x set after its start survives.
    EXPECT_EQ(shortest.GetLocalPosition(), Vec3(3, 1, 0));
}

} // namespace
} // namespace vantor::engine
