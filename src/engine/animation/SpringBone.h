#pragma once

#include "engine/animation/SpringBoneCollider.h"

#include <vector>

namespace vantor::engine {

/// A chain's settings apart from the objects that it names, so that a descriptor can store them too.
struct SpringBoneSettings {
    float m_UpdateRate = 60;
    int m_UpdateMode = 0;
    float m_Damping = 0.1f;
    float m_Elasticity = 0.1f;
    float m_Stiffness = 0.1f;
    float m_Inert = 0;
    float m_Friction = 0;
    float m_Radius = 0;
    float m_EndLength = 0;
    Vec3 m_EndOffset;
    Vec3 m_Gravity;
    Vec3 m_Force;
    int m_FreezeAxis = 0;
    bool m_DistantDisable = false;
    float m_DistanceToObject = 20;
    Vec3 m_LocalGravity;
    Vec3 m_ObjectMove;
    Vec3 m_ObjectPrevPosition;
    float m_BoneTotalLength = 0;
    float m_ObjectScale = 1;
    float m_Time = 0;
    float m_Weight = 1;
    bool m_DistantDisabled = false;

    void ListFields(FieldVisitor& fields);
};

/// Secondary motion for a chain of bones, such as hair or a cloak. It keeps its settings and simulates nothing.
class SpringBone final : public Component {
public:
    void ListFields(FieldVisitor& fields) override;

    Ref<Transform> Root;
    std::vector<Ref<SpringBoneCollider>> Colliders;
    SpringBoneSettings Settings;
};

} // namespace vantor::engine
