#pragma once

#include "base/Math.h"
#include "engine/world/Component.h"

namespace vantor::engine {

/// A capsule along one of a bone's axes.
struct SpringBoneColliderSettings {
    /// The axis: 0 for x, 1 for y, 2 for z.
    int direction = 1;
    Vec3 center;
    /// 0 keeps bones outside, 1 inside.
    int bound = 0;
    float radius = 0.5f;
    float height = 0;

    void ListFields(FieldVisitor& fields);
};

/// What a SpringBone's chain would bounce off. It only keeps its settings, and rays do not hit it.
class SpringBoneCollider final : public Component {
public:
    void ListFields(FieldVisitor& fields) override { Settings.ListFields(fields); }

    SpringBoneColliderSettings Settings;
};

} // namespace vantor::engine
