/*
 * Makes maps available to the scripts by registering MapDesc as a script class and giving the
 * AssetManager class a getter that hands out maps. The scripts fetch a MapDesc by bundle and
 * asset, load what GetAssetList names, then walk the groups by name and index and have the map
 * make or pose its things. Some steps share state inside the map and need an order: ApplyCamera
 * comes before grass, and InitStaticList before the static elements that BindStaticBatches later
 * joins. Nearly all entries bind a MapDesc method directly; GetAssetList goes through a local
 * adapter, and GetMapEffectInfo through a chosen overload.
 */
#include "binding/Exports.h"
#include "engine/render/Camera.h"
#include "resources/assets/AssetManager.h"
#include "scene/SceneThemes.h"
#include "scene/map/MapDesc.h"

namespace vantor {
namespace {

// Turns the map's asset records into plain pairs, bundle first and asset second, so that scripts
// need no binding for MapAssetInfo. The order within a pair is part of what scripts see. The views
// own no text, so they hold only as long as the strings they point into. Repeated records are
// passed on as they come, and a map without assets gives an empty list.
std::vector<std::array<std::string_view, 2>> GetAssetList(const MapDesc& map) {
    std::vector<std::array<std::string_view, 2>> addresses;
    for (const MapAssetInfo& asset : map.GetAssetList())
        addresses.push_back({asset.mBundleName, asset.mAssetName});
    return addresses;
}

// Spelling out the signature picks one function, as the bare address of an overloaded method would
// not say which is meant. It is a constant because Method takes it as a template argument. An
// empty optional is the nil that the description promises.
constexpr auto kGetMapEffectInfo =
    binding::Overload<std::optional<std::string>(std::string_view, int)>(&MapDesc::GetMapEffectInfo);

} // namespace

void ExportMaps(binding::Exports& lua) {
    // The quoted names are what scripts call: a C++ method can be renamed freely, but changing its
    // string breaks the scripts that use it. A Describe belongs to the entry just before it, so a
    // new Method has to go in together with its Describe and not between an existing pair. Where
    // there is a second string, it names the arguments in the order in which the method takes
    // them.
    lua.Class<MapDesc, engine::Asset>("VantorClient.MapDesc")
        .DescribeClass("Everything about one map, and the steps by which scripts build and light a scene from it; "
                       "missing parts give neutral results.")
        .Property<&MapDesc::GetId, &MapDesc::SetId>("_id")
        .Describe("The map's id, or nil.")
        .Method<&GetAssetList>("GetAssetList")
        .Describe("The bundle and asset of each thing the map needs, for the scripts to load first.")
        .Method<kGetMapEffectInfo>("GetMapEffectInfo")
        .Describe("The bundle of an effect of a group by index, or nil.", "group, index")
        .Method<&MapDesc::SetBornPoint>("SetBornPoint")
        .Describe("Sets where the player appears.", "x, y, z")
        .Method<&MapDesc::GetBornPoint>("GetBornPoint")
        .Describe("Where the player appears, as three numbers.")
        .Method<&MapDesc::GetNavigationInfo>("GetNavigationInfo")
        .Describe("The bundle and asset of the walkable ground, which the scripts add themselves.")
        .Method<&MapDesc::GetMapElementNum>("GetMapElementNum")
        .Describe("How many elements a group has.", "group")
        .Method<&MapDesc::GetMapElementInfo>("GetMapElementInfo")
        .Describe("The group id of an element by index.", "group, index")
        .Method<&MapDesc::LoadMapElement>("LoadMapElement")
        .Describe("Makes an element below a parent, static if asked; grass needs ApplyCamera first, static elements "
                  "InitStaticList.",
                  "group, index, parent, isStatic")
        .Method<&MapDesc::GetMapEffectNum>("GetMapEffectNum")
        .Describe("How many effects a group has.", "group")
        .Method<&MapDesc::GetMapEffectLayer>("GetMapEffectLayer")
        .Describe("The layer of an effect, giving the transform the effect's pose.", "group, index, transform")
        .Method<&MapDesc::ApplyMapEffect>("ApplyMapEffect")
        .Describe("Gives a transform an effect's pose, and its renderers the effect's layer.",
                  "group, index, transform")
        .Method<&MapDesc::GetMapColliderNum>("GetMapColliderNum")
        .Describe("How many colliders a group has.", "group")
        .Method<&MapDesc::GetMapColliderInfo>("GetMapColliderInfo")
        .Describe("Whether a collider is a mesh collider.", "group, index")
        .Method<&MapDesc::ApplyMapCollider>("ApplyMapCollider")
        .Describe("Gives a transform a collider's name, pose and shape.", "group, index, transform")
        .Method<&MapDesc::GetMapTimelineNum>("GetMapTimelineNum")
        .Describe("How many cut-scenes a group has.", "group")
        .Method<&MapDesc::LoadMapTimeline>("LoadMapTimeline")
        .Describe("Makes a cut-scene below a parent.", "group, index, parent")
        .Method<&MapDesc::InitStaticList>("InitStaticList")
        .Describe("Starts collecting the static elements that LoadMapElement makes.")
        .Method<&MapDesc::ClearStaticList>("ClearStaticList")
        .Describe("Forgets the static elements collected.")
        .Method<&MapDesc::BindStaticBatches>("BindStaticBatches")
        .Describe("Batches the static elements collected below a root object.", "root")
        .Method<&MapDesc::ApplyRenderSettings>("ApplyRenderSettings")
        .Describe("Gives the scene the map's fog and ambient light.")
        .Method<&MapDesc::ApplyMainDirLight>("ApplyMainDirLight")
        .Describe("Gives a light the map's main light.", "light")
        .Method<&MapDesc::ApplyLightMap>("ApplyLightMap")
        .Describe("Gives the scene the map's lightmaps; a map without them leaves the last map's until ResetLightMap.")
        .Method<&MapDesc::ResetLightMap>("ResetLightMap")
        .Describe("Takes the lightmaps away.")
        .Method<&MapDesc::ApplyCamera>("ApplyCamera")
        .Describe("Gives a camera the map's camera settings.", "camera")
        .Method<&MapDesc::ApplyCameraWith>("ApplyCameraWith")
        .Describe("The same for the camera of a transform's object, if it has one.", "transform")
        .Method<&MapDesc::ApplyPPV>("ApplyPPV")
        .Describe("Gives a camera the map's post-processing volume.", "camera")
        .Method<&MapDesc::ApplyPPL>("ApplyPPL")
        .Describe("Gives a camera the map's post-processing layer.", "camera")
        .Method<&MapDesc::ApplyWeather>("ApplyWeather")
        .Describe("Gives a camera the map's weather.", "camera")
        .Method<&MapDesc::SetPPVEnabled>("SetPPVEnabled")
        .Describe("Switches a camera's post-processing volume on or off, if it has one.", "camera, enabled")
        .Method<&MapDesc::SetPPLEnabled>("SetPPLEnabled")
        .Describe("Switches a camera's post-processing layer on or off, if it has one.", "camera, enabled")
        .Method<&MapDesc::SetWeatherEnabled>("SetWeatherEnabled")
        .Describe("Switches a camera's weather on or off, if it has one.", "camera, enabled");

    // The asset type is fixed here as a template argument, so scripts pass just a bundle and an
    // asset name. The asset must have been loaded beforehand, or the result is nil.
    lua.Extend<AssetManager>()
        .Method<&AssetManager::GetAssetObjWithType<MapDesc>>("GetMapDesc")
        .Describe("A loaded map of a bundle, or nil.", "bundle, asset");
}

} // namespace vantor
