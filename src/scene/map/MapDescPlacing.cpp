/*
 * Places a map's elements, effects, colliders and timelines, each found by group name and index.
 * Elements and timelines are copied from loaded templates under a parent, while effects and
 * box-like colliders pose a transform that the caller already has. An element then gets its baked
 * lighting, its detail ratios or its grass camera. For batching, InitStaticList must come before
 * the elements are loaded and BindStaticBatches after them, because CreateMapElement collects the
 * objects that are then combined.
 */
#include "base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/world/Instantiate.h"
#include "rendering/grass/SkarnGrasses.h"
#include "scene/map/MapDesc.h"

namespace vantor {
namespace {

using engine::SceneObject;
using engine::Transform;

/// Gives an element's objects their baked lighting and their layer.
struct ElementLighting {
    // A reference, so this struct must not outlive the item. CreateMapElement uses it only within
    // one call.
    const MapElementItem& item;
    int layer;
    bool isStatic;

    void Apply(SceneObject& object, const MapLightmapInfo& info) const {
        // Without a mesh renderer the object only gets its layer, and its static flag stays as the
        // template had it.
        if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) {
            object.SetStatic(isStatic);
            renderer->SetLightmapIndex(info.mIndex);
            renderer->SetLightmapScaleOffset(info.mScaleOffset);
            renderer->SetReceiveShadows(info.mReceiveShadow);
            renderer->SetShadowCastingMode(info.mMode);
        }
        object.SetLayer(layer);
    }

    void ApplyEntry(SceneObject& object, std::size_t entry) const {
        // An object beyond the end of the list keeps the lighting of its template but still gets
        // the layer, so it is drawn with the rest of the element.
        if (entry < item.mLightmapList.size())
            return Apply(object, item.mLightmapList[entry]);
        Log::Warning("The map element '{}' has no lightmap entry {} for '{}'", item.mName, entry, object.GetName());
        object.SetLayer(layer);
    }

    // Each child of the root is one level of detail. It takes entry 0, and its own children take
    // the entries from 1 on. With three entries, a level's children 0 and 1 take entries 1 and 2,
    // and a child 2 would be logged as having none. The count starts again for each level, so
    // levels share entries.
    void ApplyToLevels(const Transform& root) const {
        for (int i = 0; i < root.GetChildCount(); ++i) {
            const Transform& level = root.GetChild(i);
            ApplyEntry(level.GetSceneObject(), 0);
            // With at most one entry the loop does not run, so a level's children get neither
            // lighting nor layer here.
            for (int k = 0; item.mLightmapList.size() > 1 && k < level.GetChildCount(); ++k)
                ApplyEntry(level.GetChild(k).GetSceneObject(), k + 1);
        }
    }
};

void ApplyLodRatios(engine::LodGroup& group, const GameConst::LodRatios& ratios) {
    std::vector<engine::LodLevel> levels = group.GetLevels();
    // Each level needs a ratio of its own, and this check keeps the index below within the ratios.
    // Fewer levels than ratios are fine; the spare ratios go unused.
    if (levels.size() > ratios.size())
        return Log::Warning("'{}' has more than {} levels of detail and keeps its own", group.GetName(), ratios.size());
    bool changed = false;
    // The exchange writes the new ratio and returns the old one for the comparison. Heights 0.5
    // and 0.2 with ratios 0.5 and 0.1 leave the flag unset at the first level and set it at the
    // second. As |= does not short-circuit, every level is written.
    for (std::size_t i = 0; i < levels.size(); ++i)
        changed |= std::exchange(levels[i].screenRelativeHeight, ratios[i]) != ratios[i];
    // The levels are a local copy, so they must be handed back to take effect. If no height
    // differs, the group is left alone and its bounds are not recalculated.
    if (changed) {
        group.SetLevels(std::move(levels));
        group.RecalculateBounds();
    }
}

void MakeShadowOnly(SceneObject& element, bool isStatic) {
    if (auto* renderer = element.GetComponent<engine::MeshRenderer>()) {
        element.SetStatic(isStatic);
        renderer->SetShadowCastingMode(engine::ShadowCastingMode::ShadowsOnly);
        renderer->SetReceiveShadows(false);
    }
}

} // namespace

SceneObject* MapDesc::Place(const MapAssetInfo& asset, const MapPose& pose, Transform& parent) {
    SceneObject* source = FindLoaded<SceneObject>(asset);
    // The template is not loaded, or is not a scene object. Callers get null and place nothing.
    if (!source)
        return nullptr;
    SceneObject& copy = Instantiate(*source);
    copy.SetLayer(parent.GetSceneObject().GetLayer());
    // The pose is applied before the parent is set. ApplyMapCollider does it the other way round,
    // instantiating under the parent and then applying the pose, so the two should not be merged
    // without checking where objects end up.
    pose.ApplyTo(copy.GetTransform());
    copy.GetTransform().SetParent(&parent);
    return &copy;
}

int MapDesc::GetMapElementInfo(std::string_view name, int index) {
    const MapElementItem* item = mMapElementInfoList.FindItem(name, index);
    return item ? item->mGroupID : 0;
}

SceneObject* MapDesc::LoadMapElement(std::string_view name, int index, Transform& parent, bool isStatic) {
    const MapElementItem* item = mMapElementInfoList.FindItem(name, index);
    return item ? CreateMapElement(name, *item, parent, isStatic) : nullptr;
}

SceneObject* MapDesc::CreateMapElement(std::string_view name, const MapElementItem& item, Transform& parent,
                                       bool isStatic) {
    SceneObject* element = Place(item.mTemplate, item.mPose, parent);
    if (!element)
        return nullptr;
    // The group's name decides this, by prefix, not the item. Such an element only casts shadows,
    // so it leaves before lightmaps, detail ratios, grass and the static list.
    if (name.starts_with(GameConst::ShadowLayerName)) {
        MakeShadowOnly(*element, isStatic);
        return element;
    }

    // The layer is the one that Place took from the parent.
    const ElementLighting lighting{item, element->GetLayer(), isStatic};
    // A childless element uses the first list entry if there is one. An element with children uses
    // its single lightmap here, and the list is left to ApplyToLevels, which runs only if it has a
    // detail group.
    const bool usesList = element->GetTransform().GetChildCount() == 0 && !item.mLightmapList.empty();
    lighting.Apply(*element, usesList ? item.mLightmapList.front() : item.mLightmap);
    // Grass is looked for only on an element without a detail group.
    if (auto* levels = element->GetComponent<engine::LodGroup>()) {
        lighting.ApplyToLevels(element->GetTransform());
        if (const std::optional<GameConst::LodRatios> ratios = GameConst::LodValue(name))
            ApplyLodRatios(*levels, *ratios);
    } else if (auto* grass = item.mIsGrass ? element->GetComponent<skarn_grass::SkarnGrasses>() : nullptr) {
        // This is the camera last given to ApplyCameraBy. Grass that is already placed is not
        // updated when that camera changes.
        grass->TargetCamera = mCamera;
    }

    // The item's own flag decides about batching. The isStatic argument only sets the flag on the
    // objects, so the two can differ.
    if (item.mIsStatic && mStaticList)
        mStaticList->emplace_back(element);
    else if (item.mIsStatic)
        Log::Warning("The map element '{}' is not batched: InitStaticList was not called", item.mName);
    return element;
}

std::optional<std::string> MapDesc::GetMapEffectInfo(std::string_view name, int index) {
    const MapEffectItem* item = mMapEffectInfoList.FindItem(name, index);
    return item ? std::optional(item->mBundle) : std::nullopt;
}

int MapDesc::GetMapEffectLayer(std::string_view name, int index, Transform& transform) {
    const MapEffectItem* item = mMapEffectInfoList.FindItem(name, index);
    if (item)
        item->mPose.ApplyTo(transform);
    // A missing effect leaves the transform alone and gives EffectMask. So does an item on
    // kEffectLayer; any other layer is returned as stored.
    return item && item->mLayer != MapEffectItem::kEffectLayer ? item->mLayer : GameConst::EffectMask;
}

void MapDesc::ApplyMapEffect(std::string_view name, int index, Transform& transform) {
    // GetMapEffectLayer gives a layer even for a missing effect, so without this check the
    // renderers below the transform would be moved to it.
    if (!mMapEffectInfoList.FindItem(name, index))
        return;
    const int layer = GetMapEffectLayer(name, index, transform);
    transform.GetSceneObject().ForEachComponent<engine::Renderer>(
        [&](engine::Renderer& renderer) { renderer.GetSceneObject().SetLayer(layer); }, engine::Search::Active);
}

bool MapDesc::GetMapColliderInfo(std::string_view name, int index) {
    const MapColliderItem* item = mMapColliderInfoList.FindItem(name, index);
    return item && item->mIsMeshCollider;
}

void MapDesc::ApplyMapCollider(std::string_view name, int index, Transform& transform) {
    const MapColliderItem* item = mMapColliderInfoList.FindItem(name, index);
    if (!item)
        return;
    // Without a mesh, the caller's transform becomes the collider: group "wall" and index 2 name
    // it "wall_2". With one, the transform keeps its name and pose, and a posed copy of the
    // template goes below it. If that template is not loaded, nothing changes.
    if (!item->mIsMeshCollider) {
        transform.SetName(fmt::format("{}_{}", name, index));
        item->mPose.ApplyTo(transform);
    } else if (SceneObject* source = FindLoaded<SceneObject>(item->mTemplate)) {
        SceneObject& collider = Instantiate(*source, &transform);
        collider.SetName("mesh_collider");
        item->mPose.ApplyTo(collider.GetTransform());
    }
}

void MapDesc::LoadMapTimeline(std::string_view name, int index, Transform& parent) {
    if (const MapTimelineItem* item = mMapTimelineInfoList.FindItem(name, index))
        Place(item->mTemplate, item->mPose, parent);
}

void MapDesc::ClearStaticList() {
    // The list is emptied but stays in being, so static elements loaded afterwards are still
    // collected. Without InitStaticList there is still no list.
    if (mStaticList)
        mStaticList->clear();
}

void MapDesc::BindStaticBatches(SceneObject* root) {
    if (!root)
        Log::Error("======================> 没有root对象，不能静态合批");
    else if (!mStaticList)
        Log::Warning("Nothing is batched below '{}': InitStaticList was not called", root->GetName());
    else if (!mStaticList->empty())
        engine::StaticBatch::Combine(*mStaticList, *root);
}

} // namespace vantor
