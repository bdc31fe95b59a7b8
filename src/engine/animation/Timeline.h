#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"

namespace vantor::engine {

/// A cut-scene: named tracks of clips. It names no objects; a TimelineDirector binds one to each track.
///
///     {"type": "Timeline", "tracks": [{"name": "hero", "clips": [{"start": 1, "animation": "bow"}]}]}
class Timeline final : public Asset {
public:
    enum class TrackKind {
        /// Plays animation clips on its object, and cross-fades where they overlap.
        Animation,
        /// Keeps its object active during its clips, and inactive between them.
        Activation,
        /// Starts the object's audio source with the sound of each clip.
        Audio,
    };

    struct Clip {
        double start = 0;
        /// If not authored, the length of its animation or sound.
        double duration = 0;
        Ref<AnimationClip> animation;
        Ref<AudioClip> sound;

        double GetEnd() const;
        void ListFields(FieldVisitor& fields);
    };

    struct Track {
        std::string name;
        TrackKind kind = TrackKind::Animation;
        /// In order of their starts.
        std::vector<Clip> clips;

        void ListFields(FieldVisitor& fields);
    };

    const std::vector<Track>& GetTracks() const { return mTracks; }
    /// In seconds: the authored duration, or else the end of the last clip.
    double GetDuration() const;

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

private:
    double mDuration = 0;
    std::vector<Track> mTracks;
};

} // namespace vantor::engine
