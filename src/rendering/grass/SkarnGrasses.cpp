/*
 * Gathers the blades in view of one camera each late update and submits them in instanced batches
 * with the template's mesh and material. OnLateUpdate picks the camera, queries the tree into
 * mVisible, fills the property block and then draws, so all batches of a frame share the same wind
 * and ground map.
 */
#include "rendering/grass/SkarnGrasses.h"

#include "engine/render/BuiltIn.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Application.h"
#include "engine/world/FieldVisitor.h"
#include "rendering/state/ShaderIds.h"

namespace vantor::skarn_grass {

using namespace engine;

namespace {

// Lends the camera another far plane just long enough to read the frustum, then restores it, so
// that its own rendering is unaffected.
Frustum FrustumUpTo(Camera& camera, float distance) {
    const float far = camera.GetFarClipPlane();
    camera.SetFarClipPlane(distance);
    const Frustum frustum = camera.GetFrustum();
    camera.SetFarClipPlane(far);
    return frustum;
}

} // namespace

void SkarnGrasses::ComputeLowLevel() {
    if (Data)
        Data->Tree.ComputeLowLevel();
}

void SkarnGrasses::ListFields(FieldVisitor& fields) {
    fields("data", Data);
    fields("grassTemplate", GrassTemplate);
    fields("farClipPlane", FarClipPlane);
    fields("windDirect", WindDirect);
    fields("windPower", WindPower);
    fields("windSpeed", WindSpeed);
    fields("receiveShadows", ReceiveShadows);
    fields("bakedTextre", BakedTextre);
    fields("bakedCamera", BakedCamera);
    fields("targetCamera", TargetCamera);
    fields("heightLevel", HeightLevel);
}

void SkarnGrasses::OnLateUpdate() {
    if (!Data || !GrassTemplate)
        return;
    Mesh* mesh = GrassTemplate->GetMesh();
    Material* material = GrassTemplate->GetSharedMaterial();
    if (!mesh || !material)
        return;
    material->SetInstancingEnabled(true);
    Camera* camera = ChooseCamera();
    if (!camera || !Application::IsPlaying)
        return;

    // Clearing keeps the capacity, and is needed because the query appends to what is there.
    mVisible.clear();
    Data->Tree.GetInBounds(HeightLevel, FrustumUpTo(*camera, FarClipPlane), mVisible);
    FillBlock();
    // Cuts the blades into draws of at most kMaxInstances. If that were 1000, 2500 blades would go
    // as 1000, 1000 and 500. With no blades nothing is drawn.
    for (std::span<const Mat4> rest = mVisible; !rest.empty();) {
        const std::size_t count = std::min(rest.size(), Graphics::kMaxInstances);
        Graphics::DrawMeshInstanced(*mesh, 0, *material, rest.first(count), &mBlock);
        rest = rest.subspan(count);
    }
}

Camera* SkarnGrasses::ChooseCamera() const {
    if (TargetCamera)
        return TargetCamera.Get();
    return Camera::GetCurrent() ? Camera::GetCurrent() : Camera::GetMain();
}

void SkarnGrasses::FillBlock() {
    const ShaderIds& ids = ShaderIds::Get();
    const float heading = WindDirect * kDegToRad;
    // Always set, since the block lives on between frames and would otherwise keep an earlier map.
    mBlock.SetTexture(ids.bakedGroundTexture, BakedTextre ? BakedTextre.Get() : &BuiltIn::GetWhiteTexture());
    mBlock.SetMatrix(ids.worldPosToBakedMapMatrix, BakedCamera);
    // A heading of 30 degrees gives 0.5 and about 0.87 as the first two numbers.
    mBlock.SetVector(ids.windData, {std::sin(heading), std::cos(heading), WindPower, WindSpeed});
}

} // namespace vantor::skarn_grass
