#pragma once

#include "base/Geometry.h"
#include "ui/input/EventRelay.h"

namespace vantor {

namespace engine {
class Material;
}

/// Dims the screen for the tutorial, but for a hole over one target, and lets presses and clicks through only there.
/// It sits on a full-screen image, which it gives a material of its own.
class GuideTouchMask : public EventRelay,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::PointerClickHandler {
public:
    using GuideVoidDelegate = std::function<void()>;

    /// A click in the hole, before the target gets it.
    GuideVoidDelegate onClick;

    /// Puts the hole where the object's image is now. An object without one leaves the hole as it is.
    void SetTarget(engine::SceneObject& target);
    /// The hole, in units of the root canvas from its centre.
    void GetAreaRect(float& x, float& y, float& width, float& height) const;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool IsInHole(const engine::PointerEvent& event) const;
    void ShowHole();

    Rect mArea;
    engine::Ref<engine::Material> mMaterial;
};

} // namespace vantor
