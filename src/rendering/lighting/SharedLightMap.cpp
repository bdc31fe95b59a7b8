/*
 * Copies the lightmap index, scale and offset, and the static flag from the shared renderer's side
 * whenever the component is enabled. Later changes there arrive only with the next enabling, and
 * without both renderers nothing is changed.
 */
#include "rendering/lighting/SharedLightMap.h"

#include "engine/render/MeshRenderer.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"

namespace vantor {

void SharedLightMap::ListFields(engine::FieldVisitor& fields) {
    fields("shared", Shared);
    fields("self", mSelf);
}

void SharedLightMap::OnEnable() {
    if (!mSelf)
        mSelf = GetComponent<engine::MeshRenderer>();
    if (!mSelf || !Shared)
        return;
    mSelf->SetLightmapIndex(Shared->GetLightmapIndex());
    mSelf->SetLightmapScaleOffset(Shared->GetLightmapScaleOffset());
    GetSceneObject().SetStatic(Shared->GetSceneObject().IsStatic());
}

} // namespace vantor
