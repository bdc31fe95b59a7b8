#include "engine/animation/SpringBoneCollider.h"

#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

void SpringBoneColliderSettings::ListFields(FieldVisitor& fields) {
    fields("m_Direction", m_Direction);
    fields("m_Center", m_Center);
    fields("m_Bound", m_Bound);
    fields("m_Radius", m_Radius);
    fields("m_Height", m_Height);
}

} // namespace vantor::engine
