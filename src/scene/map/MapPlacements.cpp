/*
 * Names the stored fields of the placement records and applies a pose to a transform. Lookups in
 * MapGroups go by group name and an index from 0: in a group of three, 0 to 2 give an item, while
 * 3, -1 or an unknown name give null.
 */
#include "scene/map/MapPlacements.h"

namespace vantor {

void MapAssetInfo::ListFields(engine::FieldVisitor& fields) {
    fields("_bundleName", mBundleName);
    fields("_assetName", mAssetName);
}

void MapPose::ApplyTo(engine::Transform& transform) const {
    transform.SetPosition(mPosition);
    transform.SetRotation(mRotation);
    transform.SetLocalScale(mScale);
}

void MapPose::ListFields(engine::FieldVisitor& fields) {
    fields("_position", mPosition);
    fields("_rotation", mRotation);
    fields("_scale", mScale);
}

void MapLightmapInfo::ListFields(engine::FieldVisitor& fields) {
    fields("_index", mIndex);
    fields("_scaleOffset", mScaleOffset);
    fields("_receiveShadow", mReceiveShadow);
    fields("_mode", mMode);
}

void MapElementItem::ListFields(engine::FieldVisitor& fields) {
    fields("_groupID", mGroupID);
    fields("_name", mName);
    // Called directly rather than through a named field, so the template's two names sit beside
    // the item's own fields, as the pose's do. Field names must therefore differ between an item
    // and the records it takes in this way.
    mTemplate.ListFields(fields);
    fields("_isGrass", mIsGrass);
    mPose.ListFields(fields);
    fields("_isStatic", mIsStatic);
    fields("_lightmap", mLightmap);
    fields("_lightmapList", mLightmapList);
}

void MapEffectItem::ListFields(engine::FieldVisitor& fields) {
    fields("_name", mName);
    fields("_bundle", mBundle);
    mPose.ListFields(fields);
    fields("_layer", mLayer);
}

void MapColliderItem::ListFields(engine::FieldVisitor& fields) {
    mPose.ListFields(fields);
    fields("_isMeshCollider", mIsMeshCollider);
    mTemplate.ListFields(fields);
}

void MapTimelineItem::ListFields(engine::FieldVisitor& fields) {
    mTemplate.ListFields(fields);
    mPose.ListFields(fields);
}

} // namespace vantor
