/*
 * Redraws the camera's image through the fog material on a quad that fills the target. For each
 * image, OnRenderImage checks the resources, hands the settings to the material, rebuilds the
 * quad's rays from the camera and draws. If one of its conditions fails, it copies the image
 * unchanged. The quad belongs to this class and goes when the effect is disabled, while the
 * material belongs to the base class.
 */
#include "rendering/effects/MokriGlobalFog.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/FieldVisitor.h"
#include "rendering/state/ShaderIds.h"

namespace vantor {

using namespace engine;

bool MokriGlobalFog::CheckResources() {
    // Has to come first, because it resets the supported flag to true. Called after the shader
    // check, it would wipe out that check's finding that the shader is unsupported.
    CheckSupport(true);
    mFogMaterial = CheckShaderAndCreateMaterial(FogShader.Get(), mFogMaterial.Get());
    if (!IsSupported())
        ReportAutoDisable();
    return IsSupported();
}

void MokriGlobalFog::ListFields(FieldVisitor& fields) {
    fields("m_FogColor", FogColor);
    fields("m_FogShader", FogShader);
    fields("m_SkyRotation", SkyRotation);
    fields("m_UseRadialDistance", UseRadialDistance);
    fields("m_FogHeight", FogHeight);
    fields("m_FogDensity", FogDensity);
    fields("m_UseDistanceFog", UseDistanceFog);
    fields("m_UseHeightFog", UseHeightFog);
    fields("m_DisplayEffect", mDisplayEffect);
}

void MokriGlobalFog::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    const Camera* camera = GetComponent<Camera>();
    // A missing shader counts as supported, and still leaves no material.
    if (!CheckResources() || !mDisplayEffect || !mFogMaterial || !camera)
        return Graphics::Blit(&source, destination);

    SetProperties(GetTransform().GetPosition());
    mFogMaterial->SetMainTexture(&source);
    BuildQuad(*camera);
    Graphics::SetTarget(destination);
    Graphics::SetUnitView();
    Graphics::DrawMeshNow(*mQuad, Mat4(1), *mFogMaterial, 0);
}

void MokriGlobalFog::OnDisable() {
    DestroyNow(mQuad);
}

void MokriGlobalFog::SetProperties(const Vec3& eye) const {
    const ShaderIds& ids = ShaderIds::Get();
    const auto sign = [](bool on) { return on ? 1.0f : -1.0f; };
    Material& material = *mFogMaterial;
    material.SetColor(ids.fogColor, FogColor);
    material.SetFloat(ids.skyRotation, SkyRotation);
    material.SetVector(ids.cameraWs, {eye, 1});
    material.SetVector(ids.fogEffectParams, {0.5f, FogDensity, -0.01f, 1});
    // With FogHeight 10 and FogDensity 0.1, an eye at y 4 gives {10, -6, 1, 0.05}, and an eye at y
    // 25 gives {10, 15, 0, 0.05}. The third value tells whether the eye is below the fog's height.
    material.SetVector(ids.heightParams, {FogHeight, eye.y - FogHeight, eye.y < FogHeight ? 1 : 0, FogDensity * 0.5f});
    // Switches are sent as 1 or -1, not 1 or 0. The default settings give {-1, 1, 1, 0}.
    material.SetVector(ids.switchParams, {sign(UseDistanceFog), sign(UseHeightFog), sign(UseRadialDistance), 0});
}

void MokriGlobalFog::BuildQuad(const Camera& camera) {
    // Half the extent of the view at distance 1. A field of view of 90 degrees and an aspect of 2
    // give (2, 1).
    const Vec2 slope = std::tan(camera.GetFieldOfView() * 0.5f * kDegToRad) * Vec2(camera.GetAspect(), 1);
    const Quat rotation = GetTransform().GetRotation();
    const auto corner = [&](float u, float v) {
        // Maps u and v from 0..1 to -1..1. With the slope (2, 1) and a far plane at 100, corner
        // (1, 1) gives (200, 100, 100) before the rotation. All four corners share the same depth,
        // so rays interpolated between them still end on the far plane.
        const Vec3 ray = rotation * Vec3((Vec2(u, v) * 2.0f - 1.0f) * slope, 1) * camera.GetFarClipPlane();
        return Vertex{.position = {u, v, 0.1f}, .uv = {u, v}, .uv2 = {ray, 0}};
    };
    if (!mQuad)
        mQuad = CreateHidden<Mesh>();
    // The mesh is kept between images but refilled for each, since the camera may have turned or
    // changed its lens. Without Clear the quads would pile up.
    mQuad->Clear();
    mQuad->AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

} // namespace vantor
