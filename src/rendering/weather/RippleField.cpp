/*
 * Simulates the ripples by drawing from one height texture into the other. Prepare must come
 * first, since GetSize and Step use what it creates. The caller keeps the number of the current
 * texture and swaps it after each Step.
 */
#include "rendering/weather/RippleField.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "rendering/state/ShaderIds.h"

namespace vantor {

using namespace engine;

void RippleField::Prepare(Shader& stepShader, Shader& bumpShader, int size) {
    // Lets Prepare be called again, for example with another size, without keeping the earlier
    // set.
    Release();
    for (Ref<RenderTexture>* texture : {&mRts[0], &mRts[1], &mBump}) {
        *texture = CreateHidden<RenderTexture>(size, size);
        (*texture)->SetWrapMode(WrapMode::Repeat);
    }
    mEffectMat = CreateHidden<Material>(&stepShader);
    mBumpMat = CreateHidden<Material>(&bumpShader);
}

void RippleField::Release() {
    for (Ref<RenderTexture>* texture : {&mRts[0], &mRts[1], &mBump})
        DestroyNow(*texture);
    DestroyNow(mEffectMat);
    DestroyNow(mBumpMat);
}

bool RippleField::IsReady() const {
    // Testing one material for null is enough, because Prepare creates both and Release destroys
    // both.
    return mEffectMat && mEffectMat->GetShader() && mBumpMat->GetShader();
}

int RippleField::GetSize() const {
    return mRts[0]->GetWidth();
}

RenderTexture& RippleField::Step(int current, float damping) {
    RenderTexture* heights = mRts.at(current).Get();
    RenderTexture* outerTarget = Graphics::GetTarget();
    mEffectMat->SetFloat(ShaderIds::Get().damping, damping);
    mEffectMat->SetTexture(ShaderIds::Get().heightPrev, heights);
    Graphics::Blit(heights, mRts[1 - current].Get(), mEffectMat.Get(), 0);
    // The normals come from the heights that were read, not from those just written, so they trail
    // the simulation by one step.
    Graphics::Blit(heights, mBump.Get(), mBumpMat.Get());
    Graphics::SetTarget(outerTarget);
    return *mBump;
}

} // namespace vantor
