/*
 * Makes instances of a particle effect's template and lists its stored fields.
 */
#include "resources/descriptors/ParticleTemplateDesc.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/Instantiate.h"

namespace vantor {

engine::Transform* ParticleTemplateDesc::CreateObj() const {
    // The template is tested first because it must be dereferenced to be instantiated.
    return mTemplate ? &engine::Instantiate(*mTemplate).GetTransform() : nullptr;
}

void ParticleTemplateDesc::ListFields(engine::FieldVisitor& fields) {
    fields("mDepBundleList", mDepBundleList);
    fields("mTemplate", mTemplate);
    fields("mIsLoop", mIsLoop);
    fields("mLifeTime", mLifeTime);
    fields("mIsUIEff", mIsUIEff);
}

} // namespace vantor
