/*
 * Lists a bone chain's settings for a field visitor; the component puts its root and colliders
 * before them.
 */
#include "engine/animation/SpringBone.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/Transform.h"

namespace vantor::engine {

// The visitor is given these strings and not the members' names, so a member can be renamed while
// its string stays. A new member needs a line here to be visited.
void SpringBoneSettings::ListFields(FieldVisitor& fields) {
    fields("m_UpdateRate", updateRate);
    fields("m_UpdateMode", updateMode);
    fields("m_Damping", damping);
    fields("m_Elasticity", elasticity);
    fields("m_Stiffness", stiffness);
    fields("m_Inert", inert);
    fields("m_Friction", friction);
    fields("m_Radius", radius);
    fields("m_EndLength", endLength);
    fields("m_EndOffset", endOffset);
    fields("m_Gravity", gravity);
    fields("m_Force", force);
    fields("m_FreezeAxis", freezeAxis);
    fields("m_DistantDisable", distantDisable);
    fields("m_DistanceToObject", distanceToObject);
    fields("m_LocalGravity", localGravity);
    fields("m_ObjectMove", objectMove);
    fields("m_ObjectPrevPosition", objectPrevPosition);
    fields("m_BoneTotalLength", boneTotalLength);
    fields("m_ObjectScale", objectScale);
    fields("m_Time", time);
    fields("m_Weight", weight);
    fields("m_DistantDisabled", distantDisabled);
}

void SpringBone::ListFields(FieldVisitor& fields) {
    fields("m_Root", Root);
    fields("m_Colliders", Colliders);
    // Called directly rather than passed as a field, so the settings stand beside the root and the
    // colliders, not nested under a name.
    Settings.ListFields(fields);
}

} // namespace vantor::engine
