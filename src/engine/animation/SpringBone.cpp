#include "engine/animation/SpringBone.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/Transform.h"

namespace vantor::engine {

void SpringBoneSettings::ListFields(FieldVisitor& fields) {
    fields("m_UpdateRate", m_UpdateRate);
    fields("m_UpdateMode", m_UpdateMode);
    fields("m_Damping", m_Damping);
    fields("m_Elasticity", m_Elasticity);
    fields("m_Stiffness", m_Stiffness);
    fields("m_Inert", m_Inert);
    fields("m_Friction", m_Friction);
    fields("m_Radius", m_Radius);
    fields("m_EndLength", m_EndLength);
    fields("m_EndOffset", m_EndOffset);
    fields("m_Gravity", m_Gravity);
    fields("m_Force", m_Force);
    fields("m_FreezeAxis", m_FreezeAxis);
    fields("m_DistantDisable", m_DistantDisable);
    fields("m_DistanceToObject", m_DistanceToObject);
    fields("m_LocalGravity", m_LocalGravity);
    fields("m_ObjectMove", m_ObjectMove);
    fields("m_ObjectPrevPosition", m_ObjectPrevPosition);
    fields("m_BoneTotalLength", m_BoneTotalLength);
    fields("m_ObjectScale", m_ObjectScale);
    fields("m_Time", m_Time);
    fields("m_Weight", m_Weight);
    fields("m_DistantDisabled", m_DistantDisabled);
}

void SpringBone::ListFields(FieldVisitor& fields) {
    fields("m_Root", Root);
    fields("m_Colliders", Colliders);
    Settings.ListFields(fields);
}

} // namespace vantor::engine
