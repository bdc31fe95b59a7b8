#pragma once

#include "engine/animation/SpringBoneCollider.h"

#include <vector>

namespace vantor::engine {

/// A chain's settings apart from the objects that it names, so that a descriptor can store them too.
struct SpringBoneSettings {
    float updateRate = 60;
    int updateMode = 0;
    float damping = 0.1f;
    float elasticity = 0.1f;
    float stiffness = 0.1f;
    float inert = 0;
    float friction = 0;
    float radius = 0;
    float endLength = 0;
    Vec3 endOffset;
    Vec3 gravity;
    Vec3 force;
    int freezeAxis = 0;
    bool distantDisable = false;
    float distanceToObject = 20;
    Vec3 localGravity;
    Vec3 objectMove;
    Vec3 objectPrevPosition;
    float boneTotalLength = 0;
    float objectScale = 1;
    float time = 0;
    float weight = 1;
    bool distantDisabled = false;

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
