/*
 * Lists a map's stored fields and edits the lists they describe. An export tool fills the
 * description through the Set and Add methods; the lightmap, shadow mask and navigation setters
 * also enter their address in the shared asset list, so that the scripts load it before it is
 * looked up. FindLoadedObject is the lookup that both the placing and the lighting code go
 * through, by way of FindLoaded.
 */
#include "scene/map/MapDesc.h"

#include "base/Log.h"
#include "resources/assets/AssetManager.h"

namespace vantor {

void MapDesc::ListFields(engine::FieldVisitor& fields) {
    fields("_id", mId);
    fields("_width", mWidth);
    fields("_height", mHeight);
    fields("_grid_width", mGridWidth);
    fields("_grid_height", mGridHeight);
    fields("_born_x", mBornPoint.x);
    fields("_born_y", mBornPoint.y);
    fields("_born_z", mBornPoint.z);
    fields("_gi_bundle", mGi.mBundleName);
    fields("_gi_asset", mGi.mAssetName);
    fields("_hasGrass", mHasGrass);
    fields("_grass_bundle", mGrass.mBundleName);
    fields("_grass_asset", mGrass.mAssetName);
    fields("_is_new", mIsNew);
    fields("_cullDistances", mCullDistances);
    fields("_assetList", mAssetList);
    fields("_renderSettings", mRenderSettings);
    fields("_mainDirLightInfo", mMainDirLightInfo);
    fields("_cameraInfo", mCameraInfo);
    // For the four group lists the visitor gets the groups inside the wrapper, not the wrapper
    // itself.
    fields("_mapColliderInfoList", mMapColliderInfoList.groups);
    fields("_mapElementInfoList", mMapElementInfoList.groups);
    fields("_mapEffectInfoList", mMapEffectInfoList.groups);
    fields("_mapTimelineInfoList", mMapTimelineInfoList.groups);
    fields("_navigationAsset", mNavigationAsset);
    fields("_lightMapList", mLightMapList);
    fields("_shadowMaskList", mShadowMaskList);
}

engine::Object* MapDesc::FindLoadedObject(const MapAssetInfo& asset) {
    return AssetManager::Instance().GetAssetObj(asset.mBundleName, asset.mAssetName);
}

std::optional<std::string> MapDesc::GetId() const {
    // An empty id means that there is none. SetId stores nullopt as an empty string, so the two
    // agree.
    return mId.empty() ? std::nullopt : std::optional(mId);
}

void MapDesc::GetNavigationInfo(std::optional<std::string>& bundle, std::optional<std::string>& asset) const {
    bundle = mNavigationAsset ? std::optional(mNavigationAsset->mBundleName) : std::nullopt;
    asset = mNavigationAsset ? std::optional(mNavigationAsset->mAssetName) : std::nullopt;
}

void MapDesc::AddAsset(const MapAssetInfo& asset) {
    if (std::find(mAssetList.begin(), mAssetList.end(), asset) == mAssetList.end())
        mAssetList.push_back(asset);
}

void MapDesc::SetLightmapAsset(const MapAssetInfo& asset) {
    // Unlike the asset list, this list keeps duplicates, because position counts: ApplyLightMap
    // pairs entry i here with entry i of the shadow masks.
    mLightMapList.push_back(asset);
    AddAsset(asset);
}

void MapDesc::SetShadowmaskAsset(const MapAssetInfo& asset) {
    mShadowMaskList.push_back(asset);
    AddAsset(asset);
}

void MapDesc::SetNavigationAsset(const MapAssetInfo& asset) {
    // The description holds its own copy, and a second call replaces the first address. The
    // earlier one stays in the asset list.
    mNavigationAsset = std::make_shared<MapAssetInfo>(asset);
    AddAsset(asset);
}

void MapDesc::ClearElement() {
    mMapElementInfoList = {};
    mMapEffectInfoList = {};
}

void MapDesc::ClearLightAndCamera() {
    mRenderSettings = {};
    mMainDirLightInfo = {};
    mCameraInfo = {};
    mLightMapList.clear();
    mShadowMaskList.clear();
}

void MapDesc::AddMapElementList(std::string_view name, std::span<const MapElementItem> items) {
    mMapElementInfoList.Append(name, items);
}

void MapDesc::AddMapEffectList(std::string_view name, std::span<const MapEffectItem> items) {
    mMapEffectInfoList.Append(name, items);
}

void MapDesc::AddMapColliderList(std::string_view name, std::span<const MapColliderItem> items) {
    // The check has to come before Append, which would add the items to the group of that name. A
    // refused call leaves the existing group unchanged.
    if (mMapColliderInfoList.Find(name))
        return Log::Error("MapDesc Has Same Map Collider Info");
    mMapColliderInfoList.Append(name, items);
}

void MapDesc::AddMapTimelineList(std::string_view name, std::span<const MapTimelineItem> items) {
    if (mMapTimelineInfoList.Find(name))
        return Log::Error("MapDesc Has Same Map Timeline Info");
    mMapTimelineInfoList.Append(name, items);
}

} // namespace vantor
