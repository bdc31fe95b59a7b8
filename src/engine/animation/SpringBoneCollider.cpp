/*
 * Lists a collider's capsule settings for a field visitor, under names that do not depend on the
 * members' own.
 */
#include "engine/animation/SpringBoneCollider.h"

#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

void SpringBoneColliderSettings::ListFields(FieldVisitor& fields) {
    fields("m_Direction", direction);
    fields("m_Center", center);
    fields("m_Bound", bound);
    fields("m_Radius", radius);
    fields("m_Height", height);
}

} // namespace vantor::engine
