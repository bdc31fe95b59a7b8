#pragma once

#include "engine/render/Renderer.h"

#include <optional>

namespace vantor {

namespace engine {
class Widget;
}

/// Base of the components that clip effects and models inside a scrolling area. Masks only reach graphics, so these
/// hand the mask's rectangle to the renderers' shaders instead. It knows the renderers that were below it at creation.
class RendererClipper : public engine::Component {
public:
    /// Reads where the nearest mask is now. Without one, the rectangle is larger than the interface camera's view.
    void ChangeMaterialMask();

protected:
    virtual const engine::Widget* FindMask() const = 0;
    /// `rect` is min x, min y, max x, max y in the world.
    virtual void Write(engine::PropertyBlock& properties, const Vec4& rect) const = 0;

private:
    void OnCreate() override { FindRenderers(); }

    void FindRenderers();

    std::vector<engine::Ref<engine::Renderer>> mRenderers;
    bool mHasRenderers = false;
    /// What was last written.
    std::optional<Vec4> mClipRect;
};

} // namespace vantor
