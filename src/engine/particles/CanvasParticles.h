#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace vantor::engine {

/// Draws the particles of its object as a part of the interface: in the canvas's order, inside its masks and faded
/// with its groups. They keep their places in the world and their renderer's material; the renderer itself is switched
/// off meanwhile. When it starts, it gives the particle systems below it one of its kind each.
class CanvasParticles final : public Graphic {
public:
    CanvasParticles() { SetRaycastTarget(false); }

private:
    void OnStart() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void BuildMesh(CanvasMesh& mesh) override;
    void OnCopied(const Object& source) override;

    bool mSwitchedRendererOff = false;
};

} // namespace vantor::engine
