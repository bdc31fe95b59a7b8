#include "binding/Exports.h"
#include "engine/render/Camera.h"
#include "resources/assets/AssetManager.h"
#include "scene/SceneThemes.h"
#include "scene/map/MapDesc.h"

namespace vantor {
namespace {

std::vector<std::array<std::string_view, 2>> GetAssetList(const MapDesc& map) {
    std::vector<std::array<std::string_view, 2>> addresses;
    for (const MapAssetInfo& asset : map.GetAssetList())
        addresses.push_back({asset.mBundleName, asset.mAssetName});
    return addresses;
}

constexpr auto kGetMapEffectInfo =
    binding::Overload<std::optional<std::string>(std::string_view, int)>(&MapDesc::GetMapEffectInfo);

} // namespace

void ExportMaps(binding::Exports& lua) {
    lua.Class<MapDesc, engine::Asset>("VantorClient.MapDesc")
        .Property<&MapDesc::GetId, &MapDesc::SetId>("_id")
        .Method<&GetAssetList>("GetAssetList")
        .Method<kGetMapEffectInfo>("GetMapEffectInfo")
        .Method<&MapDesc::SetBornPoint>("SetBornPoint")
        .Method<&MapDesc::GetBornPoint>("GetBornPoint")
        .Method<&MapDesc::GetNavigationInfo>("GetNavigationInfo")
        .Method<&MapDesc::GetMapElementNum>("GetMapElementNum")
        .Method<&MapDesc::GetMapElementInfo>("GetMapElementInfo")
        .Method<&MapDesc::LoadMapElement>("LoadMapElement")
        .Method<&MapDesc::GetMapEffectNum>("GetMapEffectNum")
        .Method<&MapDesc::GetMapEffectLayer>("GetMapEffectLayer")
        .Method<&MapDesc::ApplyMapEffect>("ApplyMapEffect")
        .Method<&MapDesc::GetMapColliderNum>("GetMapColliderNum")
        .Method<&MapDesc::GetMapColliderInfo>("GetMapColliderInfo")
        .Method<&MapDesc::ApplyMapCollider>("ApplyMapCollider")
        .Method<&MapDesc::GetMapTimelineNum>("GetMapTimelineNum")
        .Method<&MapDesc::LoadMapTimeline>("LoadMapTimeline")
        .Method<&MapDesc::InitStaticList>("InitStaticList")
        .Method<&MapDesc::ClearStaticList>("ClearStaticList")
        .Method<&MapDesc::BindStaticBatches>("BindStaticBatches")
        .Method<&MapDesc::ApplyRenderSettings>("ApplyRenderSettings")
        .Method<&MapDesc::ApplyMainDirLight>("ApplyMainDirLight")
        .Method<&MapDesc::ApplyLightMap>("ApplyLightMap")
        .Method<&MapDesc::ResetLightMap>("ResetLightMap")
        .Method<&MapDesc::ApplyCamera>("ApplyCamera")
        .Method<&MapDesc::ApplyCameraWith>("ApplyCameraWith")
        .Method<&MapDesc::ApplyPPV>("ApplyPPV")
        .Method<&MapDesc::ApplyPPL>("ApplyPPL")
        .Method<&MapDesc::ApplyWeather>("ApplyWeather")
        .Method<&MapDesc::SetPPVEnabled>("SetPPVEnabled")
        .Method<&MapDesc::SetPPLEnabled>("SetPPLEnabled")
        .Method<&MapDesc::SetWeatherEnabled>("SetWeatherEnabled");

    lua.Extend<AssetManager>().Method<&AssetManager::GetAssetObjWithType<MapDesc>>("GetMapDesc");
}

} // namespace vantor
