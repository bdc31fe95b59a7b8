#pragma once

#include "engine/animation/SpringBone.h"
#include "engine/animation/SpringBoneCollider.h"

namespace vantor {

struct SpringBoneColliderInfo {
    /// A path below the model's root.
    std::string m_bone;
    engine::SpringBoneColliderSettings settings;

    void ListFields(engine::FieldVisitor& fields);
};

struct SpringBoneInfo {
    /// A path below the model's root.
    std::string m_Root;
    engine::SpringBoneSettings settings;
    std::vector<SpringBoneColliderInfo> m_Colliders;

    void ListFields(engine::FieldVisitor& fields);
};

/// A model's secondary motion, with bones named by path, so that it can be carried over to a new export of the model.
class SpringBoneDesc : public engine::Asset {
public:
    std::vector<SpringBoneInfo> list;

    void Clear() { list.clear(); }
    void AddSpringBone(const engine::SpringBone& bone);
    /// Replaces the model's chains with the recorded ones.
    void ImportSpringBone(engine::SceneObject& model) const;

    void ListFields(engine::FieldVisitor& fields) override;
};

} // namespace vantor
