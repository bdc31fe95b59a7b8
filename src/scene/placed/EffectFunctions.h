#pragma once

// What a curve tween can drive. Each goes from its first value at 0 on the curve to its second at 1.

#include "base/Math.h"
#include "scene/placed/EffectFunction.h"

namespace vantor {

class WaypointCircuit;

/// Base of those that move their object: when disabled they put it back, ready to play again.
class MovingEffectFunction : public EffectFunction {
protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Vec3 mOriginalPosition;
};

class EffectFunctionPosition : public MovingEffectFunction {
public:
    Vec3 fromPosition;
    Vec3 toPosition;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void UpdateFun(float curveValue) override;
};

/// Travels once round a route, facing the way it goes.
class EffectFunctionPath : public MovingEffectFunction {
public:
    /// The one on the same object, unless another is named.
    engine::Ref<WaypointCircuit> circuit;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void UpdateFun(float curveValue) override;
};

class EffectFunctionRotate : public EffectFunction {
public:
    /// Euler angles, so a turn may exceed a full circle.
    Vec3 fromRotation;
    Vec3 toRotation;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void UpdateFun(float curveValue) override;
};

class EffectFunctionScale : public EffectFunction {
public:
    Vec3 fromScale{1};
    Vec3 toScale{1};

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void UpdateFun(float curveValue) override;
};

} // namespace vantor
