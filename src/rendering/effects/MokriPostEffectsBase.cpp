/*
 * Gives image effects their device checks and looks after their materials. An effect's
 * CheckResources calls CheckSupport where it needs device features, then
 * CheckShaderAndCreateMaterial, and keeps the material that it gets back. It runs at the start,
 * and the effects call it again for each image. A failed check disables the component, and
 * enabling it again resets the supported flag for another try.
 */
#include "rendering/effects/MokriPostEffectsBase.h"

#include "base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace vantor {

using namespace engine;

bool MokriPostEffectsBase::CheckResources() {
    Log::Warning("CheckResources () for {} should be overwritten.", Describe());
    return mIsSupported;
}

bool MokriPostEffectsBase::CheckSupport(bool needDepth, bool needHdr) {
    // Forgets earlier failures, so call this before any check whose failure should count.
    mIsSupported = true;
    if ((needDepth && !Graphics::Supports(TextureFormat::Depth)) ||
        (needHdr && !Graphics::Supports(TextureFormat::RgbaHalf))) {
        NotSupported();
        return false;
    }
    if (Camera* camera = GetComponent<Camera>(); camera && needDepth)
        camera->SetDepthTexture(true);
    return true;
}

Material* MokriPostEffectsBase::CheckShaderAndCreateMaterial(Shader* shader, Material* material) {
    if (Material* usable = CreateMaterial(shader, material))
        return usable;
    // An unsupported shader also clears the supported flag. A missing one only disables the
    // effect, so IsSupported alone does not show that there is a material.
    if (shader) {
        NotSupported();
        Log::Info("The shader {} on effect {} is not supported on this platform!", shader->GetName(), Describe());
    }
    SetEnabled(false);
    return nullptr;
}

// The caller must replace its stored pointer with the result, even when that is null, because the
// old material may have been destroyed.
Material* MokriPostEffectsBase::CreateMaterial(Shader* shader, Material* material) {
    if (!shader)
        Log::Info("Missing shader in {}", Describe());
    const bool usable = shader && shader->IsSupported();
    if (usable && material && material->GetShader() == shader)
        return material;
    // Only materials in mMaterials were made here, so one from elsewhere is left alive. The entry
    // is removed before the material is destroyed, so TearDown does not meet it again.
    if (material && std::erase(mMaterials, Ref<Material>(material)) > 0)
        DestroyNow(*material);
    return usable ? mMaterials.emplace_back(CreateHidden<Material>(shader)).Get() : nullptr;
}

void MokriPostEffectsBase::DrawBorder(RenderTexture& target, Material& material) {
    Mesh& frame = CreateHidden<Mesh>();
    // The size of one pixel in the unit view. A target of 200 by 100 gives (0.005, 0.01), so the
    // strip on the far side in x starts at 0.995 and the one in y at 0.99.
    const Vec2 pixel = 1.0f / Vec2(target.GetWidth(), target.GetHeight());
    for (const Rect& edge : {Rect{0, 0, pixel.x, 1}, Rect{1 - pixel.x, 0, pixel.x, 1}, Rect{0, 0, 1, pixel.y},
                             Rect{0, 1 - pixel.y, 1, pixel.y}}) {
        const auto corner = [&](float u, float v) {
            // Texture coordinates run from 0 to 1 over each strip, not over the whole target.
            return Vertex{{edge.Min() + edge.Size() * Vec2(u, v), 0.1f}, {u, v}};
        };
        frame.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    }
    Graphics::SetTarget(&target);
    Graphics::SetUnitView();
    Graphics::DrawMeshNow(frame, Mat4(1), material);
    // The mesh serves for this one draw. The target stays set after the return.
    DestroyNow(frame);
}

void MokriPostEffectsBase::NotSupported() {
    SetEnabled(false);
    mIsSupported = false;
}

void MokriPostEffectsBase::ReportAutoDisable() const {
    Log::Warning("The image effect {} has been disabled as it's not supported on the current platform.", Describe());
}

void MokriPostEffectsBase::TearDown() {
    Component::TearDown();
    // Materials outlive disabling and go only here, so an effect that is enabled again can reuse
    // its own.
    for (Ref<Material>& material : mMaterials)
        DestroyNow(material);
}

std::string MokriPostEffectsBase::Describe() const {
    return fmt::format("{} ({})", GetName(), GetClass().name);
}

} // namespace vantor
