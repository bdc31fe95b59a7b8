#pragma once

#include "engine/render/DrawItem.h"

#include <cstdint>
#include <vector>

namespace vantor::engine {

class Camera;

/// The draws of one render of one camera. It is filled, sorted and drawn with no callback in between.
class DrawList {
public:
    void Add(const DrawItem& item, const DrawOrder& order);

    /// Empties the list for that camera.
    void Begin(const Camera& camera);
    /// Also joins neighbours that are consecutive parts of one static batch.
    void Sort();

    template <class Function>
    void ForEach(bool transparent, Function&& function) const {
        for (const Key& key : mKeys)
            if (key.transparent == transparent)
                function(mItems[key.item]);
    }

private:
    struct Key {
        bool transparent;
        int sortingLayer, sortingOrder, queue;
        /// Negated distance for transparent draws; 0 for opaque ones, which are grouped by what they use instead.
        float nearness;
        int coat;
        std::uint32_t material, mesh;
        int subMesh;
        std::uint32_t item;

        auto operator<=>(const Key&) const = default;
    };

    std::vector<DrawItem> mItems;
    std::vector<Key> mKeys;
    Vec3 mEye;
    /// Set for an orthographic camera, whose distances run along its axis.
    std::optional<Vec3> mAxis;
};

} // namespace vantor::engine
