/*
 * Keeps the blended picture in mTrail from one image to the next: each image is blended into it,
 * and the result is copied to the destination. The frame rate is handled apart from that, in
 * OnUpdate. Disabling releases the trail, so old images do not show up when the effect is enabled
 * again.
 */
#include "rendering/effects/MotionBlur.h"

#include "base/Log.h"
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
    if (Fps > 0) {
        // Written in each update, so a rate set elsewhere does not last while this component runs.
        Application::TargetFrameRate = Fps;
    } else if (!mToldOfRate) {
        // No pause between frames at all would spend a phone's battery on frames that nobody sees.
        Log::Warning("MotionBlur: a frame rate of {} is none; the frame rate stays {}", Fps,
                     Application::TargetFrameRate);
        // Keeps the warning to one per component instead of one per update.
        mToldOfRate = true;
    }
}

void MotionBlur::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    if (!CheckResources())
        return Graphics::Blit(&source, destination);
    const Ref<RenderTexture> before = mTrail;
    SkarnCommonResource::CheckRT("MotionBlur", mTrail, source.GetWidth(), source.GetHeight(), 0, TextureFormat::Rgba8);
    // If CheckRT put another texture in mTrail, that one holds no earlier images, and a factor of
    // 1 fills it with the new image whole. Otherwise, with Factor 0.5, an image enters at half
    // weight and keeps 0.25 after the next image and 0.125 after the one that follows.
    mMaterial->SetFloat("_Factor", mTrail == before ? Factor : 1);
    Graphics::Blit(&source, mTrail.Get(), mMaterial.Get());
    Graphics::Blit(mTrail.Get(), destination);
}

void MotionBlur::OnDisable() {
    SkarnCommonResource::SafeRelease(mTrail);
}

} // namespace vantor
