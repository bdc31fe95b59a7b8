#pragma once

#include "engine/particles/FacingRenderer.h"

namespace vantor::engine {

/// Draws the particles of the system on its object as squares that face the camera, oldest first, in one draw.
class ParticleRenderer final : public FacingRenderer {
public:
    Bounds GetBounds() const override;

private:
    void BuildMesh(const Camera& camera, Mesh& mesh) const override;
};

} // namespace vantor::engine
