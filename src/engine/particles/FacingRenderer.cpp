/*
 * Empties and refills one hidden mesh per render and draws it with the identity matrix, because
 * its vertices are already in world space.
 */
#include "engine/particles/FacingRenderer.h"

namespace vantor::engine {

void FacingRenderer::CollectDraws(const Camera& camera, DrawList& draws) {
    if (!mMesh) {
        mMesh = Create<Mesh>();
        mMesh->SetHidden(true);
    }
    mMesh->Clear();
    BuildMesh(camera, *mMesh);
    AddDraws(draws, *mMesh, Mat4());
}

void FacingRenderer::TearDown() {
    Renderer::TearDown();
    DestroyNow(mMesh);
}

} // namespace vantor::engine
