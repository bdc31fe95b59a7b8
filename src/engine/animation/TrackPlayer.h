#pragma once

#include "engine/animation/Pose.h"
#include "engine/animation/Timeline.h"

namespace vantor::engine {

class AudioSource;
class SceneObject;

/// Shows one track of a timeline on the object that is bound to it.
class TrackPlayer {
public:
    /// A stretch of the timeline's time.
    struct Step {
        double from = 0;
        double to = 0;
        /// It follows a start or a jump, so nothing at `from` has happened yet.
        bool isFirst = false;
        /// It ends where the timeline does. A clip that lasts until then stays on.
        bool isLast = false;
    };

    /// The object's code may run, but must not use this player, other than to silence it.
    void Play(const Timeline::Track& track, SceneObject& target, const Step& step);
    /// Stops the sound that the track started.
    void Silence();

private:
    void PlayAnimation(const Timeline::Track& track, const Step& step);
    void PlayAudio(const Timeline::Track& track, const Step& step);

    Ref<SceneObject> mTarget;
    Pose mPose;
    Ref<AudioSource> mSource;
    /// The start of the clip that is sounding.
    std::optional<double> mSounding;
};

} // namespace vantor::engine
