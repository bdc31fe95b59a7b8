/*
 * Replaces the local bounds of the object's plain mesh renderer, or of its skinned one if it has
 * no plain one, with very large ones.
 */
#include "scene/placed/AlwayRender.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/world/SceneObject.h"

namespace vantor {

void AlwayRender::OnEnable() {
    const Bounds everywhere{{}, Vec3(500)};
    if (auto* plain = GetComponent<engine::MeshRenderer>())
        plain->SetLocalBounds(everywhere);
    else if (auto* skinned = GetComponent<engine::SkinnedMeshRenderer>())
        skinned->SetLocalBounds(everywhere);
}

} // namespace vantor
