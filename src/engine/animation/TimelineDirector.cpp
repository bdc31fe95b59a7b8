/*
 * Moves a timeline's time and plays each track on the object bound to its name. Animate works out
 * the new time, wraps or ends it, and passes each stretch to StepTo, which hands it to one player
 * per track. Playing a track may change this director, so both check after a step whether it was
 * stopped, moved or given another timeline.
 */
#include "engine/animation/TimelineDirector.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {

void TimelineDirector::Binding::ListFields(FieldVisitor& fields) {
    fields("track", track);
    fields("target", target);
}

void TimelineDirector::SetTimeline(Timeline* timeline) {
    // Stopping first silences the players while the old timeline is still set.
    Stop();
    mTimeline = timeline;
}

void TimelineDirector::Bind(std::string_view track, SceneObject* target) {
    std::erase_if(mBindings, [&](const Binding& binding) { return binding.track == track; });
    if (target)
        mBindings.push_back({std::string(track), target});
}

SceneObject* TimelineDirector::GetBinding(std::string_view track) const {
    for (const Binding& binding : mBindings)
        if (binding.track == track)
            return binding.target.Get();
    return nullptr;
}

void TimelineDirector::Play() {
    // A timeline held at its end starts over; a paused one goes on from where it was.
    if (mState == State::Holding)
        SetTime(InitialTime);
    mState = State::Playing;
}

void TimelineDirector::Pause() {
    if (!IsPlaying())
        return;
    mState = State::Paused;
    Silence();
}

void TimelineDirector::Resume() {
    if (mState == State::Paused)
        Play();
}

void TimelineDirector::Stop() {
    mState = State::Stopped;
    mTime.reset();
    mJumped = true;
    Speed = 1;
    Silence();
}

void TimelineDirector::SetTime(double time) {
    mTime = time;
    // Tells the next step that its start was not reached by playing.
    mJumped = true;
    if (mState == State::Holding)
        mState = State::Playing;
}

void TimelineDirector::Silence() {
    for (TrackPlayer& player : mPlayers)
        player.Silence();
}

void TimelineDirector::ListFields(FieldVisitor& fields) {
    fields("timeline", mTimeline);
    fields("bindings", mBindings);
    fields("wrapMode", Wrap);
    fields("initialTime", InitialTime);
    fields("playOnEnable", PlayOnEnable);
}

void TimelineDirector::OnEnable() {
    AnimationDriver::OnEnable();
    if (PlayOnEnable)
        Play();
}

void TimelineDirector::OnDisable() {
    AnimationDriver::OnDisable();
    Stop();
}

void TimelineDirector::Animate(float seconds) {
    if (!IsPlaying() || !mTimeline)
        return;
    const double duration = GetDuration();
    mTime = Clamp(GetTime(), 0.0, duration);
    double time = *mTime + double{seconds} * Speed;
    // Summed frame lengths may fall a hair short of the end that they add up to.
    if (Speed > 0 && time < duration && time > duration - kFrameSumTolerance)
        time = duration;

    // A loop takes two steps, so that the tracks see the end before the restart. With a duration
    // of 10, a time of 10.5 steps to 10, jumps to 0 and steps to 0.5; going backwards, -0.3 steps
    // to 0, jumps to 10 and steps to 9.7.
    if (Wrap == DirectorWrapMode::Loop && duration > 0 && (time >= duration || time < 0)) {
        const double from = time < 0 ? duration : 0;
        if (!StepTo(duration - from))
            return;
        SetTime(from);
        time = Clamp(time - std::floor(time / duration) * duration, 0.0, duration);
    }
    // When the step was disturbed, the state set meanwhile must stand, so the lines below are
    // skipped.
    if (!StepTo(Clamp(time, 0.0, duration)))
        return;
    mState = time >= duration ? State::Holding : State::Playing;
    if (mState == State::Holding && Wrap == DirectorWrapMode::None)
        Stop();
}

bool TimelineDirector::StepTo(double time) {
    // Built before mTime changes, since GetTime supplies the start of the step. The jump mark is
    // used up here, so finding it set again later means that a track's code moved the time.
    const TrackPlayer::Step step{GetTime(), time, std::exchange(mJumped, false), time >= GetDuration()};
    mTime = time;
    const std::vector<Timeline::Track>& tracks = mTimeline->GetTracks();
    // Players match tracks by index.
    mPlayers.resize(tracks.size());
    const auto isUndisturbed = [&] { return IsPlaying() && !mJumped && mTimeline; };
    // Checked again before each track, so the remaining ones do not play once an earlier one has
    // disturbed the director. Tracks without a bound object are passed over.
    for (std::size_t i = 0; i < tracks.size() && isUndisturbed(); ++i)
        if (SceneObject* target = GetBinding(tracks[i].name))
            mPlayers[i].Play(tracks[i], *target, step);
    return isUndisturbed();
}

} // namespace vantor::engine
