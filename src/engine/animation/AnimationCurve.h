#pragma once

#include <limits>
#include <vector>

namespace vantor::engine {

class FieldVisitor;

/// A point that a curve passes through, with its slopes on either side.
struct Keyframe {
    /// The slope of a key that has none: the curve runs straight to its neighbour.
    static constexpr float kStraight = std::numeric_limits<float>::quiet_NaN();

    float time = 0;
    float value = 0;
    float inSlope = kStraight;
    float outSlope = kStraight;

    void ListFields(FieldVisitor& fields);
};

/// A value over time. It is level before the first key and after the last, and jumps at two keys of the same time.
struct AnimationCurve {
    /// In order of time.
    std::vector<Keyframe> keys;

    /// 0 without keys.
    float Evaluate(float time) const;
    /// The value of the last key reached, for things that have nothing in between.
    float EvaluateInSteps(float time) const;

    /// Throws Error if the keys are out of order.
    void Validate() const;

    void ListFields(FieldVisitor& fields);
};

} // namespace vantor::engine
