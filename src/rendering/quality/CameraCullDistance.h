#pragma once

#include "core/LayerDistance.h"
#include "engine/render/Camera.h"

namespace vantor {

/// Gives the camera on its object spherical cull distances, once, at the start: one per layer, and all 0 (the far
/// plane) unless authored. The list by layer name is for authoring tools; it is the map that applies such a list.
class CameraCullDistance final : public engine::Component {
public:
    static std::vector<LayerDistance> GetDefaultCullDistances() { return LayerDistance::MakeDefaults(); }

    void ListFields(engine::FieldVisitor& fields) override {
        fields("_distances", mDistances);
        fields("_cullDistances", mCullDistances);
    }

private:
    void OnStart() override {
        if (auto* camera = GetComponent<engine::Camera>()) {
            camera->SetLayerCullDistances(mDistances);
            camera->SetLayerCullSpherical(true);
        }
    }

    engine::Camera::LayerDistances mDistances{};
    std::vector<LayerDistance> mCullDistances = GetDefaultCullDistances();
};

} // namespace vantor
