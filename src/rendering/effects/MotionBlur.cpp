#include "rendering/effects/MotionBlur.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/world/Application.h"
#include "engine/world/FieldVisitor.h"
#include "rendering/reflection/SkarnCommonResource.h"

namespace vantor {

using namespace engine;

bool MotionBlur::CheckResources() {
    mMaterial = CheckShaderAndCreateMaterial(BlendShader.Get(), mMaterial.Get());
    return mMaterial != nullptr;
}

void MotionBlur::ListFields(FieldVisitor& fields) {
    fields("shader", BlendShader);
    fields("_Factor", Factor);
    fields("fps", Fps);
}

void MotionBlur::OnUpdate() {
    Application::TargetFrameRate = Fps;
}

void MotionBlur::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    if (!CheckResources())
        return Graphics::Blit(&source, destination);
    const Ref<RenderTexture> before = mTrail;
    SkarnCommonResource::CheckRT("MotionBlur", mTrail, source.GetWidth(), source.GetHeight(), 0, TextureFormat::Rgba8);
    mMaterial->SetFloat("_Factor", mTrail == before ? Factor : 1);
    Graphics::Blit(&source, mTrail.Get(), mMaterial.Get());
    Graphics::Blit(mTrail.Get(), destination);
}

void MotionBlur::OnDisable() {
    SkarnCommonResource::SafeRelease(mTrail);
}

} // namespace vantor
