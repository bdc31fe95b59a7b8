/*
 * Passes changes in the per-layer cull distances on to the camera while the game runs, comparing
 * them on each update with those last sent.
 */
#include "rendering/quality/CameraCulling.h"

#include "engine/world/FieldVisitor.h"

namespace vantor {

using namespace engine;

void CameraCulling::ListFields(FieldVisitor& fields) {
    fields("distances", Distances);
}

void CameraCulling::OnStart() {
    mCamera = GetComponent<Camera>();
    if (mCamera)
        mCamera->SetLayerCullSpherical(true);
    // Replaces whatever Distances held with the camera's values; as both copies match, the first
    // update sends nothing unless Distances has changed.
    Distances = mLastDistances = mCamera ? mCamera->GetLayerCullDistances() : Camera::LayerDistances{};
}

void CameraCulling::OnUpdate() {
    if (mCamera && Distances != mLastDistances) {
        mLastDistances = Distances;
        mCamera->SetLayerCullDistances(Distances);
    }
}

} // namespace vantor
