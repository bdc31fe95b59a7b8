#pragma once

#include "engine/animation/AnimatedField.h"
#include "engine/animation/AnimationClip.h"

namespace vantor::engine {

class Transform;

/// Blends clips and writes the result to a tree of objects. Each frame: Add the clips of a layer, EndLayer, the same
/// for the layers above, and Apply. Only a clip's first use looks up its fields and allocates.
///
/// A field's *rest* value is the one it had when a clip first used it. Weight that is missing from a layer goes to
/// the layers below and then to that value, which the field also gets back once no clip drives it. A lane that a
/// layer's clips leave alone keeps what the layers below gave it.
class Pose {
public:
    /// `root` is the same each time. Curves whose field is missing are skipped.
    void Add(Transform& root, const AnimationClip& clip, float time, float weight);
    void EndLayer();
    /// The objects' code may run, but must not use this pose.
    void Apply();

    /// Has the clips look again for fields that were missing or whose object is gone.
    void RetryMissingFields();

private:
    struct Channel {
        AnimatedField field;
        Vec4 rest;
        /// What the curves' lanes replace while no layer below has moved the field: `rest`, but for a rotation its
        /// Euler angles.
        Vec4 restLanes;
        /// Of the layers that have ended.
        Vec4 value;
        Vec4 layerSum;
        float layerWeight = 0;
        unsigned lanes = 0;
        unsigned lastLanes = 0;
    };

    /// The curves of one clip on one channel.
    struct Track {
        std::size_t channel;
        const AnimationCurve* curves[4] = {};
    };

    struct BoundClip {
        Ref<const AnimationClip> clip;
        std::vector<Track> tracks;
        bool complete = true;
    };

    const BoundClip& Bind(Transform& root, const AnimationClip& clip);
    std::size_t FindOrAddChannel(const AnimatedField& field);

    std::vector<Channel> mChannels;
    std::vector<BoundClip> mClips;
};

} // namespace vantor::engine
