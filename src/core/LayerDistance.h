#pragma once

#include "core/GameConst.h"
#include "engine/world/FieldVisitor.h"

namespace vantor {

/// How far from the camera the objects of one layer are still drawn; 0 leaves it to the far plane.
struct LayerDistance {
    LayerName mName = LayerName::Default;
    float mDistance = 0;

    void ListFields(engine::FieldVisitor& fields) {
        fields("_name", mName);
        fields("_distance", mDistance);
    }

    static std::vector<LayerDistance> MakeDefaults() {
        return {{LayerName::BigElement, 200}, {LayerName::MidElement, 100}, {LayerName::SmallElement, 50},
                {LayerName::MiniElement, 30}, {LayerName::Effect, 50},      {LayerName::EffectEx, 100}};
    }
};

} // namespace vantor
