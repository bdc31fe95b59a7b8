#pragma once

#include "base/Math.h"
#include "engine/world/Component.h"

namespace vantor::engine {

/// A capsule along one of a bone's axes.
struct SpringBoneColliderSettings {
    /// The axis: 0 for x, 1 for y, 2 for z.
    int m_Direction = 1;
    Vec3 m_Center;
    /// 0 keeps bones outside, 1 inside.
    int m_Bound = 0;
    float m_Radius = 0.5f;
    float m_Height = 0;

    void ListFields(FieldVisitor& fields);
};

/// What a SpringBone's chain would bounce off. It only keeps its settings, and rays do not hit it.
class SpringBoneCollider final : public Component {
public:
    void ListFields(FieldVisitor& fields) override { Settings.ListFields(fields); }

    SpringBoneColliderSettings Settings;
};

} // namespace vantor::engine
