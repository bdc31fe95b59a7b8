/*
 * Writes a small bundle of JSON assets, loads a map description from it and applies its parts to a
 * root object, then checks the scene that results. The tests read their expectations off the JSON
 * constants, so a change to a number or a name there has to be followed in the assertions.
 * Elements are placed below the root, whereas effects, colliders and camera settings act on the
 * root itself. Several entries name an asset called "absent", which is never written to the
 * bundle, to exercise the paths for a failed load.
 */
#include "scene/map/MapDesc.h"

#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcess.h"
#include "engine/render/Texture2D.h"
#include "rendering/effects/ExponentialHeightFogCtrl.h"
#include "rendering/weather/Weather.h"
#include "support/ExpectNear.h"
#include "support/TestBundles.h"

namespace vantor {
namespace {

using namespace engine;
using test::ExpectNear;

constexpr const char* kRock = R"({"type": "SceneObject",
    "components": [{"type": "MeshFilter", "mesh": "builtin:cube"}, {"type": "MeshRenderer"}]})";

// Below its root the tree has three nodes, "fine", "leaves" and "spare", and the last has no
// renderer. The map gives the tree two lightmap entries, so the third node finds none left.
constexpr const char* kTree = R"({"type": "SceneObject",
    "components": [{"type": "LodGroup", "levels": [{"screenRelativeHeight": 0.5}, {"screenRelativeHeight": 0.1}]}],
    "children": [{"name": "fine", "components": [{"type": "MeshRenderer"}],
                  "children": [{"name": "leaves", "components": [{"type": "MeshRenderer"}]}, {"name": "spare"}]}]})";

// Some entries conflict on purpose. Layer 12 has two cull distances, of which the later, 90, is
// expected to win. The small rock has both a single lightmap of index 0 and a list starting with
// index 1, and the list is expected to win.
constexpr const char* kMap = R"({"type": "MapDesc",
    "_cullDistances": [{"_name": 12, "_distance": 80}, {"_name": 12, "_distance": 90}, {"_name": 99, "_distance": 1}],
    "_renderSettings": {"_fog": true, "_ambientMode": 3, "_equatorColor": [1, 0, 0]},
    "_cameraInfo": {"_useHeightFog": true, "_hfDensity": 0.5, "_useWeather": true, "_wSnowPower": 0.25, "_hasPPL": true},
    "_lightMapList": [{"_bundleName": "map.ab", "_assetName": "light"}, {"_bundleName": "map.ab", "_assetName": "absent"}],
    "_shadowMaskList": [{"_bundleName": "map.ab", "_assetName": "light"}],
    "_mapElementInfoList": [
        {"_name": "small", "_itemList": [
            {"_bundleName": "map.ab", "_assetName": "rock", "_position": [1, 2, 3], "_isStatic": true, "_groupID": 7,
             "_lightmap": {"_index": 0}, "_lightmapList": [{"_index": 1}]},
            {"_bundleName": "map.ab", "_assetName": "absent"}]},
        {"_name": "shadows_far", "_itemList": [{"_bundleName": "map.ab", "_assetName": "rock", "_isStatic": true}]},
        {"_name": "big", "_itemList": [
            {"_bundleName": "map.ab", "_assetName": "tree", "_lightmapList": [{"_index": 4}, {"_index": 5}]}]}],
    "_mapEffectInfoList": [{"_name": "effect", "_itemList": [{"_bundle": "fire.ab", "_position": [0, 5, 0]}]}],
    "_mapColliderInfoList": [{"_name": "wall", "_itemList": [
        {"_scale": [2, 2, 2]},
        {"_isMeshCollider": true, "_bundleName": "map.ab", "_assetName": "rock", "_position": [4, 0, 0]}]}]})";

class MapDescTest : public testing::Test, public test::TestEngine {
protected:
    MapDescTest() {
        WriteBundle(*this, "map.ab",
                    {{"rock.json", kRock},
                     {"tree.json", kTree},
                     {"map.json", kMap},
                     {"light.json", R"({"type": "Texture2D"})"}});
        for (const char* asset : {"rock", "tree", "light"})
            test::TryLoadAsset(*this, "map.ab", asset);
        Map = test::LoadAsset<MapDesc>(*this, "map.ab", "map");
        // The offset tells world positions from local ones: a rock placed at (1, 2, 3) in the
        // world would stand at x = 101 if the map's position were taken as local to the root.
        Root.SetPosition({100, 0, 0});
        // Placed elements are expected to take over this layer; the templates name none.
        Root.GetSceneObject().SetLayer(12);
    }

    Ref<MapDesc> Map;
    Transform& Root = SceneObject::Create("root").GetTransform();
};

TEST_F(MapDescTest, ElementsGetTheirPoseLayerAndLighting) {
    // Has to come before static elements are loaded, or the loader logs a complaint, as the next
    // test shows.
    Map->InitStaticList();
    const SceneObject& rock = *Map->LoadMapElement("small", 0, Root, true);
    const SceneObject& shadow = *Map->LoadMapElement("shadows_far", 0, Root, true);
    // Batching comes after loading because it works on the objects already placed below the root.
    Map->BindStaticBatches(&Root.GetSceneObject());

    ExpectNear(rock.GetTransform().GetPosition(), {1, 2, 3});
    EXPECT_EQ(rock.GetLayer(), 12);
    EXPECT_EQ(rock.GetComponent<Renderer>()->GetLightmapIndex(), 1);
    EXPECT_TRUE(rock.GetComponent<MeshRenderer>()->IsPartOfStaticBatch());
    EXPECT_EQ(shadow.GetComponent<Renderer>()->GetShadowCastingMode(), ShadowCastingMode::ShadowsOnly);
    // This rock is marked static as well, but its group makes it cast shadows without being drawn,
    // and it stays out of the batch.
    EXPECT_FALSE(shadow.GetComponent<MeshRenderer>()->IsPartOfStaticBatch());

    Transform& tree = Map->LoadMapElement("big", 0, Root, false)->GetTransform();
    // The template gives this last level 0.1, so the 0.6 was set while the element was being
    // placed.
    EXPECT_EQ(tree.GetComponent<LodGroup>()->GetLevels()[1].screenRelativeHeight, 0.6f);
    // The list entries are handed out in hierarchy order below the root of the tree: "fine" takes
    // the first (4), "leaves" the second (5), and "spare" asks for entry 2, which a list of two
    // does not have.
    EXPECT_EQ(tree.Find("fine")->GetComponent<Renderer>()->GetLightmapIndex(), 4);
    EXPECT_EQ(tree.Find("fine/leaves")->GetComponent<Renderer>()->GetLightmapIndex(), 5);
    EXPECT_TRUE(Logged.Has("no lightmap entry 2 for 'spare'"));
}

TEST_F(MapDescTest, WhatIsMissingGivesTheNeutralResult) {
    // In turn: an index below the range, an item whose asset cannot be loaded, an index just past
    // the end, and a group that does not exist. The map has no effect group under either name, so
    // the effect layer falls back to its default.
    for (const auto& [group, index] : {std::pair("small", -1), {"small", 1}, {"small", 2}, {"absent", 0}}) {
        EXPECT_EQ(Map->LoadMapElement(group, index, Root, false), nullptr);
        EXPECT_EQ(Map->GetMapElementInfo(group, index), 0);
        EXPECT_EQ(Map->GetMapEffectLayer(group, index, Root), GameConst::EffectMask);
    }
    // A failed load must not leave an empty object behind below the root.
    EXPECT_EQ(Root.GetChildCount(), 0);
    // Without InitStaticList a static element is still placed; the omission is merely logged.
    EXPECT_NE(Map->LoadMapElement("small", 0, Root, true), nullptr);
    EXPECT_TRUE(Logged.Has("InitStaticList was not called"));
}

TEST_F(MapDescTest, EffectsAndCollidersArePlacedOnTheScriptsObjects) {
    SceneObject& flame = SceneObject::Create("flame", &Root);
    SceneObject& hidden = SceneObject::Create("hidden", &Root);
    flame.AddComponent<MeshRenderer>();
    hidden.AddComponent<MeshRenderer>();
    hidden.SetActive(false);
    Map->ApplyMapEffect("effect", 0, Root);
    ExpectNear(Root.GetPosition(), {0, 5, 0});
    // The active child moves to layer 15, while the inactive one keeps layer 0.
    EXPECT_EQ(std::pair(flame.GetLayer(), hidden.GetLayer()), std::pair(15, 0));

    Map->ApplyMapCollider("wall", 0, Root);
    Map->ApplyMapCollider("wall", 1, Root);
    // The first collider renames the root itself. The second is a mesh collider and goes to a
    // child named "mesh_collider", so the root keeps the name it got from item 0.
    EXPECT_EQ(Root.GetName(), "wall_0");
    ExpectNear(Root.Find("mesh_collider")->GetPosition(), {4, 0, 0});
}

TEST_F(MapDescTest, TheCameraAndTheWorldTakeTheMapsSettings) {
    Camera& camera = Root.GetSceneObject().AddComponent<Camera>();
    Root.GetSceneObject().AddComponent<PostProcessVolume>();
    // The reference is held to see the old component go: it tests as null once that component is
    // destroyed, which shows that the weather was replaced and not just given new values.
    const Ref<Weather> oldWeather = Root.GetSceneObject().AddComponent<Weather>();
    Map->ApplyCameraWith(Root);
    Map->ApplyPPV(camera);
    Map->ApplyPPL(camera);
    Map->ApplyWeather(camera);
    Map->ApplyRenderSettings();
    Map->ApplyLightMap();
    // A map without lightmaps is applied last and must leave the previous map's in place, so the
    // two entries checked below are still those of the loaded map.
    Create<MapDesc>().ApplyLightMap();

    EXPECT_EQ(camera.GetLayerCullDistances()[12], 90);
    EXPECT_EQ(camera.GetClearFlags(), ClearFlags::SolidColor);
    EXPECT_EQ(Root.GetComponent<ExponentialHeightFogCtrl>()->FogDensity, 0.5f);
    // The map asks for a post-process layer but not for a volume, so the volume added above has to
    // disappear.
    EXPECT_EQ(Root.GetComponent<PostProcessVolume>(), nullptr);
    EXPECT_EQ(Root.GetComponent<PostProcessLayer>()->volumeTrigger.Get(), &Root);
    EXPECT_TRUE(!oldWeather && Root.GetComponent<Weather>()->SnowPower == 0.25f);
    EXPECT_TRUE(Root.GetComponent<Weather>()->IsRunning()) << "although this is not the main camera";

    const RenderSettings& settings = RenderSettings::Get();
    EXPECT_TRUE(settings.fog);
    EXPECT_NE(settings.ambientEquatorColor.r, 1); // Only three-colour ambient light takes it.
    // The entry whose texture is missing keeps its slot, empty, because renderers refer to
    // lightmaps by index and dropping it would shift those that follow. The shadow mask list is
    // one shorter, which leaves the mask of slot 1 empty too.
    ASSERT_EQ(settings.lightmaps.size(), 2u);
    EXPECT_TRUE(settings.lightmaps[0].color && settings.lightmaps[0].shadowMask);
    EXPECT_FALSE(settings.lightmaps[1].color || settings.lightmaps[1].shadowMask);
}

TEST_F(MapDescTest, AuthoringListsEachAssetOnceAndMergesOnlySomeGroups) {
    auto& map = Create<MapDesc>();
    const MapElementItem elements[2];
    const MapColliderItem colliders[2];
    // The second round repeats the same calls. Elements are appended to the existing group, 2 + 2
    // = 4, while a collider group of a known name is refused with one log line and stays at 2. The
    // lightmap asset is listed once.
    for (int round = 0; round < 2; ++round) {
        map.SetLightmapAsset({"map.ab", "light"});
        map.AddMapElementList("big", elements);
        map.AddMapColliderList("wall", colliders);
    }
    EXPECT_EQ(map.GetAssetList().size(), 1u);
    EXPECT_EQ(map.GetMapElementNum("big"), 4);
    EXPECT_EQ(map.GetMapColliderNum("wall"), 2);
    EXPECT_EQ(Logged.Count("MapDesc Has Same Map Collider Info"), 1);
}

} // namespace
} // namespace vantor
