#pragma once

// What a map places, and where. Plain records, filled by the map's export and read by MapDesc.

#include "engine/render/Renderer.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Transform.h"

namespace vantor {

struct MapAssetInfo {
    std::string mBundleName;
    std::string mAssetName;

    bool operator==(const MapAssetInfo&) const = default;
    void ListFields(engine::FieldVisitor& fields);
};

/// A position and a rotation in the world, and a local scale.
struct MapPose {
    Vec3 mPosition;
    Quat mRotation;
    Vec3 mScale{1};

    void ApplyTo(engine::Transform& transform) const;
    void ListFields(engine::FieldVisitor& fields);
};

/// The baked lighting of one renderer.
struct MapLightmapInfo {
    int mIndex = -1;
    Vec4 mScaleOffset;
    bool mReceiveShadow = false;
    engine::ShadowCastingMode mMode = engine::ShadowCastingMode::Off;

    static MapLightmapInfo CreateLightmapInfo(int index, const Vec4& scaleOffset, bool receiveShadow,
                                              engine::ShadowCastingMode mode) {
        return {index, scaleOffset, receiveShadow, mode};
    }
    void ListFields(engine::FieldVisitor& fields);
};

struct MapElementItem {
    int mGroupID = 0;
    std::string mName;
    MapAssetInfo mTemplate;
    bool mIsGrass = false;
    MapPose mPose;
    bool mIsStatic = false;
    MapLightmapInfo mLightmap;
    /// The first is for each level-of-detail child, or for a root without children; the rest are for the children
    /// of each level-of-detail child, in order.
    std::vector<MapLightmapInfo> mLightmapList;

    void AddLightmapInfo(const MapLightmapInfo& info) { mLightmapList.push_back(info); }
    void AddLightmapInfo(int index, const Vec4& scaleOffset, bool receiveShadow, engine::ShadowCastingMode mode) {
        AddLightmapInfo(MapLightmapInfo::CreateLightmapInfo(index, scaleOffset, receiveShadow, mode));
    }
    void ListFields(engine::FieldVisitor& fields);
};

struct MapEffectItem {
    /// In place of a layer: the usual one of effects.
    static constexpr int kEffectLayer = -2;

    std::string mName;
    /// The scripts load the effect themselves.
    std::string mBundle;
    MapPose mPose;
    int mLayer = kEffectLayer;

    void ListFields(engine::FieldVisitor& fields);
};

struct MapColliderItem {
    MapPose mPose;
    bool mIsMeshCollider = false;
    /// Only for a mesh collider.
    MapAssetInfo mTemplate;

    void ListFields(engine::FieldVisitor& fields);
};

struct MapTimelineItem {
    MapAssetInfo mTemplate;
    MapPose mPose;

    void ListFields(engine::FieldVisitor& fields);
};

template <class Item>
struct MapGroup {
    std::string mName;
    std::vector<Item> mItemList;

    void ListFields(engine::FieldVisitor& fields) {
        fields("_name", mName);
        fields("_itemList", mItemList);
    }
};

using MapElementInfo = MapGroup<MapElementItem>;
using MapEffectInfo = MapGroup<MapEffectItem>;
using MapColliderInfo = MapGroup<MapColliderItem>;
using MapTimelineInfo = MapGroup<MapTimelineItem>;

/// A map's groups of one kind. A name stands for the first group that has it.
template <class Item>
struct MapGroups {
    std::vector<MapGroup<Item>> groups;

    MapGroup<Item>* Find(std::string_view name) {
        const auto found = std::find_if(groups.begin(), groups.end(), [&](auto& group) { return group.mName == name; });
        return found == groups.end() ? nullptr : &*found;
    }
    std::vector<Item>* FindItems(std::string_view name) {
        MapGroup<Item>* group = Find(name);
        return group ? &group->mItemList : nullptr;
    }
    int Count(std::string_view name) {
        const std::vector<Item>* items = FindItems(name);
        return items ? static_cast<int>(items->size()) : 0;
    }
    const Item* FindItem(std::string_view name, int index) {
        return index >= 0 && index < Count(name) ? &(*FindItems(name))[index] : nullptr;
    }

    /// Makes the group if there is none.
    void Append(std::string_view name, std::span<const Item> items) {
        std::vector<Item>* list = FindItems(name);
        if (!list)
            list = &groups.emplace_back(MapGroup<Item>{std::string(name), {}}).mItemList;
        list->insert(list->end(), items.begin(), items.end());
    }
};

} // namespace vantor
