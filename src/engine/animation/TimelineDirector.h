#pragma once

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/TrackPlayer.h"

namespace vantor::engine {

/// What a director does at the end of its timeline.
enum class DirectorWrapMode {
    /// Goes on playing, with its time exactly at the duration.
    Hold,
    Loop,
    /// Shows the end once, and stops.
    None,
};

/// Plays a timeline on the objects bound to its tracks. It runs after the animators, so it overrules them in the
/// fields that it drives. Its time moves only while it is running, and being disabled stops it.
class TimelineDirector final : public AnimationDriver {
public:
    TimelineDirector() : AnimationDriver(Stage::Directors) {}

    Timeline* GetTimeline() const { return mTimeline.Get(); }
    /// Stops the director.
    void SetTimeline(Timeline* timeline);
    double GetDuration() const { return mTimeline ? mTimeline->GetDuration() : 0; }

    /// Binds the object to every track of that name, in place of the one before.
    void Bind(std::string_view track, SceneObject* target);
    SceneObject* GetBinding(std::string_view track) const;

    /// Goes on from its time. One that is holding at its end starts again.
    void Play();
    void Pause();
    /// Plays if it is paused.
    void Resume();
    /// Leaves the objects as they are, and goes back to the initial time and a speed of 1.
    void Stop();
    bool IsPlaying() const { return mState == State::Playing || mState == State::Holding; }

    double GetTime() const { return mTime.value_or(InitialTime); }
    /// Jumps, without the events in between.
    void SetTime(double time);

    void ListFields(FieldVisitor& fields) override;

    DirectorWrapMode Wrap = DirectorWrapMode::Hold;
    double InitialTime = 0;
    float Speed = 1;
    bool PlayOnEnable = false;

private:
    enum class State { Stopped, Playing, Holding, Paused };

    struct Binding {
        std::string track;
        Ref<SceneObject> target;

        void ListFields(FieldVisitor& fields);
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override;

    /// Moves the time and plays the tracks. False if the code that ran meanwhile stopped or moved the director.
    bool StepTo(double time);
    void Silence();

    Ref<Timeline> mTimeline;
    std::vector<Binding> mBindings;
    State mState = State::Stopped;
    std::optional<double> mTime;
    /// The time was set and has not been shown yet.
    bool mJumped = true;
    std::vector<TrackPlayer> mPlayers;
};

} // namespace vantor::engine
