/*
 * Records spring bones and their colliders as paths with settings, and rebuilds them on a model
 * from that record. AddSpringBone appends one entry for each bone it is given; ImportSpringBone
 * first clears what the model has, then looks up each path from the model's transform.
 */
#include "scene/settings/SpringBoneDesc.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"

namespace vantor {

using engine::SpringBone;
using engine::SpringBoneCollider;

void SpringBoneColliderInfo::ListFields(engine::FieldVisitor& fields) {
    fields("m_bone", m_bone);
    settings.ListFields(fields);
}

void SpringBoneInfo::ListFields(engine::FieldVisitor& fields) {
    fields("m_Root", m_Root);
    settings.ListFields(fields);
    fields("m_Colliders", m_Colliders);
}

void SpringBoneDesc::ListFields(engine::FieldVisitor& fields) {
    fields("list", list);
}

void SpringBoneDesc::AddSpringBone(const SpringBone& bone) {
    SpringBoneInfo& info =
        list.emplace_back(SpringBoneInfo{bone.Root ? bone.Root->GetPathFromRoot() : "", bone.Settings});
    for (const engine::Ref<SpringBoneCollider>& collider : bone.Colliders)
        if (collider)
            info.m_Colliders.push_back({collider->GetTransform().GetPathFromRoot(), collider->Settings});
}

void SpringBoneDesc::ImportSpringBone(engine::SceneObject& model) const {
    const auto destroy = [](engine::Component& component) { DestroyNow(component); };
    // This has to come before the bones are destroyed, since the presence of a SpringBone decides
    // whether the colliders go too.
    if (model.GetComponent<SpringBone>())
        model.ForEachComponent<SpringBoneCollider>(destroy, engine::Search::All);
    model.ForEachComponent<SpringBone>(destroy);

    for (const SpringBoneInfo& info : list) {
        SpringBone& bone = model.AddComponent<SpringBone>();
        // An entry without a root still leaves a component on the model, but with its default
        // settings and no colliders.
        if (info.m_Root.empty())
            continue;
        bone.Root = model.GetTransform().Find(info.m_Root);
        bone.Settings = info.settings;
        for (const SpringBoneColliderInfo& colliderInfo : info.m_Colliders) {
            const engine::Transform* holder = model.GetTransform().Find(colliderInfo.m_bone);
            // A path that leads nowhere is passed over, and so is a transform that already has a
            // collider, so the import adds at most one to each.
            if (!holder || holder->GetComponent<SpringBoneCollider>())
                continue;
            auto& collider = holder->GetSceneObject().AddComponent<SpringBoneCollider>();
            collider.Settings = colliderInfo.settings;
            bone.Colliders.emplace_back(collider);
        }
    }
}

} // namespace vantor
