/*
 * Evaluates keyed curves. Evaluate and EvaluateInSteps both look up the first key after the given
 * time by binary search, which is only right for sorted keys; Validate is the check for that, and
 * evaluating does not repeat it.
 */
#include "engine/animation/AnimationCurve.h"

#include "base/Error.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {
namespace {

// A key exactly at `time` counts as reached. Of two keys at the same time the second therefore
// wins, and the span that Evaluate divides by is above 0.
auto FindNextKey(const std::vector<Keyframe>& keys, float time) {
    return std::partition_point(keys.begin(), keys.end(), [&](const Keyframe& key) { return key.time <= time; });
}

} // namespace

void Keyframe::ListFields(FieldVisitor& fields) {
    fields("time", time);
    fields("value", value);
    fields("inSlope", inSlope);
    fields("outSlope", outSlope);
}

float AnimationCurve::Evaluate(float time) const {
    const auto next = FindNextKey(keys, time);
    if (next == keys.begin() || next == keys.end())
        return EvaluateInSteps(time);

    // A cubic Hermite segment, written as the straight line plus what the two slopes add to it.
    const Keyframe& from = next[-1];
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    // A slope of NaN bends nothing. From (0, 0) to (2, 4) with an outSlope of 0 and no inSlope,
    // the middle is 2 on the straight line, plus 0.25 * (-4 * 0.5), which gives 1.5.
    const auto bend = [&](float slope) { return std::isnan(slope) ? 0 : slope * span - rise; };
    const float t = (time - from.time) / span;
    return from.value + rise * t + t * (1 - t) * (bend(from.outSlope) * (1 - t) - bend(next->inSlope) * t);
}

float AnimationCurve::EvaluateInSteps(float time) const {
    const auto next = FindNextKey(keys, time);
    return next != keys.begin() ? next[-1].value : keys.empty() ? 0 : next->value;
}

void AnimationCurve::Validate() const {
    if (!std::is_sorted(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; }))
        throw Error("a curve's keys are not in order of time");
}

void AnimationCurve::ListFields(FieldVisitor& fields) {
    fields("keys", keys);
}

} // namespace vantor::engine
