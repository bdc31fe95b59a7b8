/*
 * Adds one quad for each particle, in the order in which the system stores them.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"

#include <glm/matrix.hpp>

namespace vantor::engine {

Bounds ParticleRenderer::GetBounds() const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    return system ? system->GetBounds() : Bounds{GetTransform().GetPosition(), {}};
}

void ParticleRenderer::BuildMesh(const Camera& camera, Mesh& mesh) const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    // The rows of a rotation into camera space are the camera's axes in the world. Transposing
    // makes them columns: 0 is right, 1 is up.
    const Mat4 axes = glm::transpose(camera.GetWorldToCamera());
    for (int index = 0; system && index < system->GetParticleCount(); ++index) {
        const std::array<Vertex, 4> quad = system->GetQuad(index, axes[0], axes[1]);
        mesh.AddQuad(quad[0], quad[1], quad[2], quad[3]);
    }
}

} // namespace vantor::engine
