/*
 * Mixes clips into one channel per animated field and writes the channels to the objects. Add
 * binds a clip on its first use and sums its weighted values, EndLayer settles that sum over the
 * layers below, and Apply writes the outcome and resets the channels for the next frame. Rotations
 * are summed as quaternions, but curves change them as Euler angles.
 */
#include "engine/animation/Pose.h"

#include "engine/world/SceneObject.h"

namespace vantor::engine {
namespace {

// The transform and the scene object are matched by fixed names; other names go to the first
// component whose class has exactly that name.
Object* FindTarget(Transform& root, const AnimationClip::Curve& curve) {
    Transform* transform = root.Find(curve.path);
    if (!transform || curve.component == "Transform")
        return transform;
    if (curve.component == "SceneObject")
        return &transform->GetSceneObject();
    for (Component* component : transform->GetSceneObject().GetComponents())
        if (component->GetClass().name == curve.component)
            return component;
    return nullptr;
}

/// Two opposite quaternions are the same rotation; the one nearer to the sum blends the short way round.
void Accumulate(Vec4& sum, const Vec4& value, float weight, bool isRotation) {
    sum += value * (isRotation && glm::dot(sum, value) < 0 ? -weight : weight);
}

} // namespace

// Clips that drive the same field share its channel. Channels are never removed here, because
// tracks refer to them by index.
std::size_t Pose::FindOrAddChannel(const AnimatedField& field) {
    for (std::size_t i = 0; i < mChannels.size(); ++i)
        if (mChannels[i].field == field)
            return i;
    const Vec4 rest = field.Read();
    mChannels.push_back({field, rest, field.IsRotation() ? Vec4(ToEuler(ToRotation(rest)), 0) : rest, rest});
    return mChannels.size() - 1;
}

const Pose::BoundClip& Pose::Bind(Transform& root, const AnimationClip& clip) {
    for (const BoundClip& bound : mClips)
        if (bound.clip.Get() == &clip)
            return bound;

    // Entries emptied by RetryMissingFields go here, before their clip is bound anew.
    std::erase_if(mClips, [](const BoundClip& bound) { return !bound.clip; });
    BoundClip& bound = mClips.emplace_back(BoundClip{clip});
    for (const AnimationClip::Curve& curve : clip.GetCurves()) {
        int lane = 0;
        Object* target = FindTarget(root, curve);
        const auto field = target ? AnimatedField::Find(*target, curve.field, lane) : std::nullopt;
        if (!field) {
            bound.complete = false;
            continue;
        }
        const std::size_t channel = FindOrAddChannel(*field);
        // Curves for several lanes of a field join one track, so that Add counts the clip's weight
        // once per field. The track points into the clip's own curves.
        const auto track = std::find_if(bound.tracks.begin(), bound.tracks.end(),
                                        [&](const Track& other) { return other.channel == channel; });
        (track != bound.tracks.end() ? *track : bound.tracks.emplace_back(Track{channel})).curves[lane] = &curve;
    }
    return bound;
}

void Pose::RetryMissingFields() {
    const auto isLost = [&](const Track& track) { return !mChannels[track.channel].field.IsAlive(); };
    // Without its clip, Bind no longer finds the entry and looks the fields up again at the next
    // Add.
    for (BoundClip& bound : mClips)
        if (!bound.complete || std::any_of(bound.tracks.begin(), bound.tracks.end(), isLost))
            bound.clip = nullptr;
}

void Pose::Add(Transform& root, const AnimationClip& clip, float time, float weight) {
    for (const Track& track : Bind(root, clip).tracks) {
        Channel& channel = mChannels[track.channel];
        // The lanes that the clip leaves alone keep what the layers below made of them.
        Vec4 value = channel.value == channel.rest ? channel.restLanes
                     : channel.field.IsRotation()  ? Vec4(ToEuler(ToRotation(channel.value)), 0)
                                                   : channel.value;
        // A rotation is held as Euler angles here, so that a curve can replace a single angle.
        for (int lane = 0; lane < 4; ++lane)
            if (const AnimationCurve* curve = track.curves[lane]) {
                value[lane] = channel.field.IsWhole() ? curve->EvaluateInSteps(time) : curve->Evaluate(time);
                // Lanes 0 and 2, for example, set the bits 1 and 4, which make 5.
                channel.lanes |= 1u << lane;
            }
        if (channel.field.IsRotation())
            value = ToLanes(FromEuler(value));
        Accumulate(channel.layerSum, value, weight, channel.field.IsRotation());
        channel.layerWeight += weight;
    }
}

void Pose::EndLayer() {
    for (Channel& channel : mChannels) {
        const float weight = std::exchange(channel.layerWeight, 0.0f);
        // At a weight of 0.25, the layers below supply the other 0.75. A weight of 1.5 is divided
        // out instead, and a channel that the layer did not touch keeps its value.
        if (weight < 1)
            Accumulate(channel.layerSum, channel.value, 1 - weight, channel.field.IsRotation());
        channel.value = std::exchange(channel.layerSum, Vec4()) / std::max(weight, 1.0f);
    }
}

void Pose::Apply() {
    for (Channel& channel : mChannels) {
        // Lanes driven last frame but not in this one are written once more, which gives them back
        // their rest value.
        const unsigned lanes = channel.lanes | channel.lastLanes;
        const Vec4 value = std::exchange(channel.value, channel.rest);
        channel.lastLanes = std::exchange(channel.lanes, 0);
        if (lanes != 0 && channel.field.IsAlive())
            channel.field.Write(value, lanes);
    }
}

} // namespace vantor::engine
