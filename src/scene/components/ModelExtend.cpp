/*
 * Looks up attachment points by name and switches shadow casting for the listed renderers.
 */
#include "scene/components/ModelExtend.h"

#include "engine/world/FieldVisitor.h"

namespace vantor {

void ModelExtend::PartInfo::ListFields(engine::FieldVisitor& fields) {
    fields("name", name);
    fields("transform", transform);
}

void ModelExtend::RenderInfo::ListFields(engine::FieldVisitor& fields) {
    fields("mode", mode);
    fields("renderer", renderer);
}

void ModelExtend::ListFields(engine::FieldVisitor& fields) {
    fields("mPartList", mPartList);
    fields("mRenderList", mRenderList);
}

// The first part of that name wins. The result is null when no part matches, and also when the
// matching part has an empty transform.
engine::Transform* ModelExtend::GetPartWithName(std::string_view name) const {
    for (const PartInfo& part : mPartList)
        if (part.name == name)
            return part.transform.Get();
    return nullptr;
}

// The authored mode stays in the list while shadows are off, which is what lets ResetRenderShadow
// bring it back.
void ModelExtend::EnableRenderShadow(bool enabled) {
    for (const RenderInfo& info : mRenderList)
        if (info.renderer)
            info.renderer->SetShadowCastingMode(enabled ? info.mode : engine::ShadowCastingMode::Off);
}

} // namespace vantor
