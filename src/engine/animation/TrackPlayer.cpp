/*
 * Plays one track on its object: it blends animation clips, switches the object on and off, or
 * runs a sound. Play lets go of an earlier target first, then picks the path by the track's kind.
 * The pose and the sounding clip last from step to step, so a sound under way is not started
 * again.
 */
#include "engine/animation/TrackPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {
namespace {

// A clip's end is exclusive except on the last step: one from 2 to 5 is off at 5, unless the
// timeline ends there. Where clips overlap, the later in the list wins.
const Timeline::Clip* FindCurrentClip(const Timeline::Track& track, const TrackPlayer::Step& step) {
    const Timeline::Clip* current = nullptr;
    for (const Timeline::Clip& clip : track.clips)
        if (clip.start <= step.to && (step.isLast ? step.to <= clip.GetEnd() : step.to < clip.GetEnd()))
            current = &clip;
    return current;
}

} // namespace

void TrackPlayer::Play(const Timeline::Track& track, SceneObject& target, const Step& step) {
    if (mTarget.Get() != &target) {
        Silence();
        mTarget = target;
        mPose = {};
    }
    switch (track.kind) {
    case Timeline::TrackKind::Animation: return PlayAnimation(track, step);
    case Timeline::TrackKind::Activation: return target.SetActive(FindCurrentClip(track, step) != nullptr);
    case Timeline::TrackKind::Audio: return PlayAudio(track, step);
    }
}

void TrackPlayer::PlayAnimation(const Timeline::Track& track, const Step& step) {
    SceneObject& target = *mTarget;
    const auto add = [&](const Timeline::Clip& clip, double weight) {
        const float time = clip.animation->Wrap(std::min(step.to, clip.GetEnd()) - clip.start);
        mPose.Add(target.GetTransform(), *clip.animation, time, static_cast<float>(weight));
    };

    // The last clip to have begun holds its end until the next one begins.
    const Timeline::Clip* before = nullptr;
    const Timeline::Clip* current = nullptr;
    std::vector<AnimationEvent> events;
    for (const Timeline::Clip& clip : track.clips) {
        if (!clip.animation)
            continue;
        if (clip.start <= step.to)
            before = std::exchange(current, &clip);
        // A step that runs backwards sends no events. For a clip that starts at 2, a step from 1
        // to 3 collects 0 to 1 with the start included; the next, to 4, collects 1 to 2 without
        // it, since 1 was covered before.
        if (step.from <= step.to && clip.start <= step.to && step.from <= clip.GetEnd())
            clip.animation->CollectEvents(std::max(step.from - clip.start, 0.0),
                                          std::min(step.to, clip.GetEnd()) - clip.start,
                                          step.isFirst || step.from < clip.start, events);
    }
    if (before && step.to < before->GetEnd()) {
        // Here current->start <= step.to < before->GetEnd(), so the divisor is positive. If the
        // old clip ends at 5 and the new one starts at 4, time 4.25 weighs them 0.75 and 0.25.
        const double weight = (step.to - current->start) / (before->GetEnd() - current->start);
        add(*before, 1 - weight);
        add(*current, weight);
    } else if (current) {
        add(*current, 1);
    }
    mPose.EndLayer();
    mPose.Apply();
    AnimationEventReceiver::Send(events, target);
}

void TrackPlayer::PlayAudio(const Timeline::Track& track, const Step& step) {
    const Timeline::Clip* clip = FindCurrentClip(track, step);
    // A jump restarts even the same clip, at the new time. Without an AudioSource mSounding stays
    // empty, so the next step looks for one again.
    if (clip && mSounding == clip->start && !step.isFirst)
        return;
    Silence();
    mSource = clip ? mTarget->GetComponent<AudioSource>() : nullptr;
    if (AudioSource* source = mSource.Get()) {
        mSounding = clip->start;
        source->SetClip(clip->sound.Get());
        // A sound that this step has just reached keeps its beginning.
        source->PlayFrom(static_cast<float>(Clamp(step.from - clip->start, 0.0, 1e6)));
    }
}

void TrackPlayer::Silence() {
    if (AudioSource* source = std::exchange(mSource, nullptr).Get())
        source->Stop();
    mSounding.reset();
}

} // namespace vantor::engine
