/*
 * Draws the image through pass 0 and then pass 1 of one material, using two temporary textures of
 * the source's size, and copies the result to the destination.
 */
#include "rendering/effects/BlurEffect.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace vantor {

using namespace engine;

bool BlurEffect::CheckResources() {
    // The lookup is repeated for as long as it has found nothing, so a shader loaded later is
    // picked up once the effect is enabled again.
    if (!mShader)
        mShader = Shader::Find("Hidden/Skarn/Blur");
    mMaterial = CheckShaderAndCreateMaterial(mShader.Get(), mMaterial.Get());
    return mMaterial != nullptr;
}

void BlurEffect::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    // The image still has to be passed on when the effect cannot run, or it would be lost at this
    // step.
    if (!CheckResources())
        return Graphics::Blit(&source, destination);
    RenderTexture& across = RenderTexture::GetTemporary(source.GetWidth(), source.GetHeight());
    RenderTexture& both = RenderTexture::GetTemporary(source.GetWidth(), source.GetHeight());
    Graphics::Blit(&source, &across, mMaterial.Get(), 0);
    Graphics::Blit(&across, &both, mMaterial.Get(), 1);
    Graphics::Blit(&both, destination);
    RenderTexture::ReleaseTemporary(&across);
    RenderTexture::ReleaseTemporary(&both);
}

} // namespace vantor
