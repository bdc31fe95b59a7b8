#pragma once

#include "core/LayerDistance.h"
#include "scene/map/MapEnvironment.h"

namespace vantor {

/// Everything about one map, as an asset, and the steps by which the scripts build and light a scene from it.
///
/// It only looks assets up: the scripts load those of GetAssetList first. What it makes belongs to the parents that
/// they pass. A group, index or asset that is missing gives the neutral result and is not reported.
class MapDesc : public engine::Asset {
public:
    std::optional<std::string> GetId() const;
    void SetId(std::optional<std::string> id) { mId = std::move(id).value_or(""); }
    const std::vector<MapAssetInfo>& GetAssetList() const { return mAssetList; }
    void SetBornPoint(float x, float y, float z) { mBornPoint = {x, y, z}; }
    void GetBornPoint(float& x, float& y, float& z) const { Unpack(mBornPoint, x, y, z); }
    /// The address of the navigation data, which the scripts add themselves.
    void GetNavigationInfo(std::optional<std::string>& bundle, std::optional<std::string>& asset) const;

    // Placing things (MapDescPlacing.cpp). Indices count from 0.
    int GetMapElementNum(std::string_view name) { return mMapElementInfoList.Count(name); }
    /// The element's group id.
    int GetMapElementInfo(std::string_view name, int index);
    /// Grass needs ApplyCamera first, and static elements InitStaticList.
    engine::SceneObject* LoadMapElement(std::string_view name, int index, engine::Transform& parent, bool isStatic);

    int GetMapEffectNum(std::string_view name) { return mMapEffectInfoList.Count(name); }
    /// The effect's bundle.
    std::optional<std::string> GetMapEffectInfo(std::string_view name, int index);
    /// Also gives `transform` the effect's pose.
    int GetMapEffectLayer(std::string_view name, int index, engine::Transform& transform);
    void ApplyMapEffect(std::string_view name, int index, engine::Transform& transform);

    int GetMapColliderNum(std::string_view name) { return mMapColliderInfoList.Count(name); }
    /// Whether it is a mesh collider.
    bool GetMapColliderInfo(std::string_view name, int index);
    void ApplyMapCollider(std::string_view name, int index, engine::Transform& transform);

    int GetMapTimelineNum(std::string_view name) { return mMapTimelineInfoList.Count(name); }
    void LoadMapTimeline(std::string_view name, int index, engine::Transform& parent);

    void InitStaticList() { mStaticList.emplace(); }
    void ClearStaticList();
    void BindStaticBatches(engine::SceneObject* root);

    // Lighting and the camera (MapDescLighting.cpp).
    void ApplyRenderSettings() const;
    void ApplyMainDirLight(engine::Light& light) const { mMainDirLightInfo.ApplyTo(light); }
    /// A map without lightmaps leaves the last map's in place, until ResetLightMap.
    void ApplyLightMap() const;
    void ResetLightMap() const;
    /// Height fog, cull distances and, for the game's camera, the sky.
    void ApplyCameraBy(engine::Camera& camera, bool isGame);
    void ApplyCamera(engine::Camera& camera) { ApplyCameraBy(camera, true); }
    void ApplyCameraWith(engine::Transform& transform);
    void ApplyPPV(engine::Camera& camera) const { mCameraInfo.ApplyVolume(camera); }
    void ApplyPPL(engine::Camera& camera) const;
    void ApplyWeather(engine::Camera& camera) const { mCameraInfo.ApplyWeather(camera); }
    void SetPPVEnabled(engine::Camera& camera, bool enabled) const;
    void SetPPLEnabled(engine::Camera& camera, bool enabled) const;
    void SetWeatherEnabled(engine::Camera& camera, bool enabled) const;

    // Authoring, for a map's export tool.
    /// Each address is listed once.
    void AddAsset(const MapAssetInfo& asset);
    void SetLightmapAsset(const MapAssetInfo& asset);
    void SetShadowmaskAsset(const MapAssetInfo& asset);
    void SetNavigationAsset(const MapAssetInfo& asset);
    void SetCullDistances(std::vector<LayerDistance> distances) { mCullDistances = std::move(distances); }
    std::vector<LayerDistance>& GetCullDistances() { return mCullDistances; }
    /// These three leave the asset list as it is.
    void ClearElement();
    void ClearLightAndCamera();
    void ClearNavgation() { mNavigationAsset.reset(); }
    auto* GetMapElementList(std::string_view name) { return mMapElementInfoList.FindItems(name); }
    auto* GetMapEffectList(std::string_view name) { return mMapEffectInfoList.FindItems(name); }
    auto* GetMapColliderList(std::string_view name) { return mMapColliderInfoList.FindItems(name); }
    auto* GetMapTimelineList(std::string_view name) { return mMapTimelineInfoList.FindItems(name); }
    MapEffectInfo* GetMapEffectInfo(std::string_view name) { return mMapEffectInfoList.Find(name); }
    /// Elements and effects join a group of that name; a second collider or timeline group is refused and logged.
    void AddMapElementList(std::string_view name, std::span<const MapElementItem> items);
    void AddMapEffectList(std::string_view name, std::span<const MapEffectItem> items);
    void AddMapColliderList(std::string_view name, std::span<const MapColliderItem> items);
    void AddMapTimelineList(std::string_view name, std::span<const MapTimelineItem> items);

    /// Nothing is derived from the groups, so there is nothing to bring up to date.
    void RefreshDesc() {}
    void RefreshElementInfo(MapElementInfo& /*group*/) {}

    void ListFields(engine::FieldVisitor& fields) override;

private:
    template <class T>
    static T* FindLoaded(const MapAssetInfo& asset) {
        return engine::Cast<T>(FindLoadedObject(asset));
    }
    static engine::Object* FindLoadedObject(const MapAssetInfo& asset);
    /// A copy of the template on its parent's layer, or null.
    static engine::SceneObject* Place(const MapAssetInfo& asset, const MapPose& pose, engine::Transform& parent);

    engine::SceneObject* CreateMapElement(std::string_view name, const MapElementItem& item, engine::Transform& parent,
                                          bool isStatic);

    std::string mId;
    Vec3 mBornPoint;
    std::vector<LayerDistance> mCullDistances = LayerDistance::MakeDefaults();
    std::vector<MapAssetInfo> mAssetList;
    MapRenderSettings mRenderSettings;
    MainDirLightInfo mMainDirLightInfo;
    CameraInfo mCameraInfo;
    MapGroups<MapColliderItem> mMapColliderInfoList;
    MapGroups<MapElementItem> mMapElementInfoList;
    MapGroups<MapEffectItem> mMapEffectInfoList;
    MapGroups<MapTimelineItem> mMapTimelineInfoList;
    std::shared_ptr<MapAssetInfo> mNavigationAsset;
    std::vector<MapAssetInfo> mLightMapList;
    std::vector<MapAssetInfo> mShadowMaskList;

    // Stored for the tools; the client does not read them.
    int mWidth = 0;
    int mHeight = 0;
    int mGridWidth = 0;
    int mGridHeight = 0;
    MapAssetInfo mGi{"light.ab", "GlobalGI"};
    bool mHasGrass = false;
    MapAssetInfo mGrass;
    bool mIsNew = false;

    // Not stored.
    engine::Ref<engine::Camera> mCamera;
    std::optional<std::vector<engine::Ref<engine::SceneObject>>> mStaticList;
};

} // namespace vantor
