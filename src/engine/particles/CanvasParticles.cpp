/*
 * Puts a particle system's quads into a canvas mesh in place of its own renderer. Each late update
 * borrows the renderer's material, keeps the renderer off and asks for new vertices, which
 * BuildMesh supplies.
 */
#include "engine/particles/CanvasParticles.h"

#include "engine/canvas/Canvas.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/world/SceneObject.h"

#include <utility>

namespace vantor::engine {

void CanvasParticles::OnStart() {
    GetSceneObject().ForEachComponent<ParticleSystem>(
        [](ParticleSystem& system) {
            // This component is a Graphic too, so its own object is passed over, and so are those
            // that already got one.
            if (!system.GetComponent<Graphic>())
                system.GetSceneObject().AddComponent<CanvasParticles>();
        },
        Search::All);
}

void CanvasParticles::OnDisable() {
    Graphic::OnDisable();
    // Only a renderer that was switched off here is switched on again.
    if (Renderer* renderer = GetComponent<ParticleRenderer>(); std::exchange(mSwitchedRendererOff, false) && renderer)
        renderer->SetEnabled(true);
}

void CanvasParticles::OnLateUpdate() {
    if (Renderer* renderer = GetComponent<ParticleRenderer>()) {
        // From the second frame on the renderer is already off, so a plain assignment would forget
        // who did it.
        mSwitchedRendererOff |= renderer->IsEnabled();
        renderer->SetEnabled(false);
        SetMaterial(renderer->GetSharedMaterial());
    }
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    // Vertices left from the last frame need one more build after the last particle dies, or it
    // would stay visible.
    if ((system && system->GetParticleCount() > 0) || !GetMesh().vertices.empty())
        SetVerticesDirty();
}

void CanvasParticles::BuildMesh(CanvasMesh& mesh) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    const Canvas* canvas = GetCanvas();
    if (!system || !canvas)
        return;
    const Vec3 right = canvas->GetTransform().GetRight(), up = canvas->GetTransform().GetUp();
    const Mat4 toLocal = GetTransform().GetWorldToLocal();
    for (int index = 0; index < system->GetParticleCount(); ++index) {
        const std::array<Vertex, 4> quad = system->GetQuad(index, right, up);
        std::array<CanvasVertex, 4> corners;
        std::transform(quad.begin(), quad.end(), corners.begin(), [&](const Vertex& vertex) {
            return CanvasVertex{TransformPoint(toLocal, vertex.position), ToColor32(ToColor(vertex.color) * GetColor()),
                                vertex.uv};
        });
        mesh.AddQuad(corners);
    }
}

void CanvasParticles::OnCopied(const Object& source) {
    mSwitchedRendererOff = static_cast<const CanvasParticles&>(source).mSwitchedRendererOff;
}

} // namespace vantor::engine
