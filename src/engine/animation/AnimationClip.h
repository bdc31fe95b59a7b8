#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/world/Object.h"

namespace vantor::engine {

/// A motion: curves on the fields of an object and its descendants, and events. Everything that plays it shares it.
///
///     {"type": "AnimationClip", "loop": true, "events": [{"time": 0.5, "function": "Step"}], "curves": [
///      {"path": "arm", "field": "rotation.x", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}]}
class AnimationClip final : public Asset {
public:
    struct Curve : AnimationCurve {
        /// Of the animated object, below the one that plays the clip.
        std::string path;
        /// The class of the first such component there, or "SceneObject".
        std::string component = "Transform";
        /// See AnimatedField.
        std::string field;

        void ListFields(FieldVisitor& fields);
    };

    /// In seconds: the authored length, or else the time of the last key or event.
    float GetLength() const { return mLength; }
    bool IsLooping() const { return mLoop; }
    const std::vector<Curve>& GetCurves() const { return mCurves; }

    /// Where in the clip one is after playing for `time` seconds.
    float Wrap(double time) const;

    /// In order of time, and of adding.
    const std::vector<AnimationEvent>& GetEvents() const { return mEvents; }
    void AddEvent(AnimationEvent event);
    void RemoveEvents(std::string_view function, std::string_view stringParameter);
    void ClearEvents() { mEvents.clear(); }

    /// Appends the events met on the way from one playing time to another, in either direction. One that lies exactly
    /// at `from` was met by the step before, unless this is the first step.
    void CollectEvents(double from, double to, bool isFirstStep, std::vector<AnimationEvent>& met) const;

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

private:
    float mLength = 0;
    bool mLoop = false;
    std::vector<Curve> mCurves;
    std::vector<AnimationEvent> mEvents;
};

/// Frame lengths are floats, so a sum of them may fall this many seconds short of the moment that it is meant to reach.
inline constexpr double kFrameSumTolerance = 1e-6;

} // namespace vantor::engine
