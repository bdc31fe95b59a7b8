#pragma once

#include "engine/world/Component.h"

namespace vantor::engine {

/// Fades its object and everything below it, or takes them out of the pointers' reach.
class CanvasGroup : public Component {
public:
    struct Settings {
        float alpha = 1;
        /// Whether controls take input.
        bool interactable = true;
        /// Whether graphics can be hit.
        bool blocksRaycasts = true;
    };

    /// What the running groups on an object and above it come to.
    static Settings GetCombined(const Transform& transform);

    float GetAlpha() const { return mSettings.alpha; }
    /// Kept within 0..1.
    void SetAlpha(float alpha);
    bool GetInteractable() const { return mSettings.interactable; }
    void SetInteractable(bool interactable);
    bool GetBlocksRaycasts() const { return mSettings.blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { mSettings.blocksRaycasts = blocks; }

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

private:
    void OnEnable() override { OnFieldsSet(); }
    void OnDisable() override { OnFieldsSet(); }

    void Redraw();
    void RefreshControls();

    Settings mSettings;
};

} // namespace vantor::engine
