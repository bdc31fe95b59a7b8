#pragma once

#include "base/Color.h"
#include "core/Singleton.h"
#include "engine/world/Ref.h"

#include <string_view>

namespace vantor {

namespace engine {
class Camera;
class RectTransform;
class Transform;
} // namespace engine

class UITemplateDesc;

/// Makes the camera, the root canvas and the event system that all of the game's interface shares, and builds views
/// for them. They outlive every scene.
class UIManager : public Singleton<UIManager> {
public:
    /// The size that views are designed for. All of it is on the screen, which has more in one direction unless it
    /// has the same proportions.
    static inline Vec2 ResolutionSize{1334, 750};

    /// Does nothing if the root exists already.
    void Start();

    /// Both are null before Start.
    engine::Camera* GetCamera() const;
    engine::RectTransform* GetUIRoot() const;
    void SetUICamBackgroundColor(const Color& color);

    /// A new view from a descriptor that has been loaded, still outside the root; null if that cannot be done.
    engine::Transform* CreateLayout(std::string_view bundleName, std::string_view assetName, UITemplateDesc*& desc);
    /// The view keeps its local layout. If it has a canvas, that gets its own place in the order of drawing.
    void AddToRoot(engine::Transform& view, engine::Transform* parent);
    void AddToUIRoot(engine::Transform& view);

    // These two hold for the screen as it was at Start.
    /// The whole screen in units of the canvas.
    void GetFullScreenUISize(float& width, float& height) const;
    /// World units for every hundred of the canvas: 1, or less on a screen narrower than the design.
    float GetUIScaleFactor() const { return mScaleFactor; }

private:
    void CreateCamera();
    void CreateRoot(bool matchHeight);

    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::RectTransform> mUIRoot;
    float mScaleFactor = 1;
    Vec2 mUISize;
};

} // namespace vantor
