#pragma once

#include "ui/input/EventRelay.h"

namespace vantor {

/// Sits on the picture of a render texture, and passes a click on it to the foremost object that the picture shows.
class RenderTextureEventTriggerListener : public EventRelay, public engine::PointerClickHandler {
public:
    /// The texture's pixels for each of the screen's.
    void SetScale(float scale) { mScale = scale; }
    // Both take a bit for each layer.
    void SetLayer(engine::LayerMask layers) { mLayerMask = layers; }
    void IgnoreLayer(engine::LayerMask layers) { mIgnoreLayerMask = layers; }

    void OnPointerClick(engine::PointerEvent& event) override;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    float mScale = 1;
    engine::LayerMask mIgnoreLayerMask = 0;
    engine::LayerMask mLayerMask = ~engine::MaskOf(31);
};

} // namespace vantor
