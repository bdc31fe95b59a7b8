/*
 * Decodes the numbered pictures into textures, then plays them one after another on a single image
 * through a tween sequence. LoadTextures() has to finish before OpenView(), because the sequence
 * is built from the textures that exist at that moment. They stay until CloseView(), as the
 * sequence's callbacks make a new sprite from them for each picture.
 */
#include "boot/splash/SplashView.h"

#include "base/Error.h"
#include "base/Log.h"
#include "core/config/GameConfig.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/web/WebRequest.h"
#include "engine/world/Application.h"
#include "facade/Tweening.h"
#include "resources/assets/AssetManager.h"
#include "ui/root/UIManager.h"

namespace vantor {

using namespace engine;

namespace {

// Seconds.
constexpr float kBlankTime = 0.01f;
constexpr float kFadeTime = 1;
constexpr float kHoldTime = 1;

} // namespace

Routine SplashView::LoadTextures() {
    // A number without a usable picture leaves no gap: with "Splash" at 3 and 2.png missing, 1.png
    // and 3.png play in that order.
    for (int number = 1; number <= GameConfig::GetClientConfigInt("Splash"); ++number) {
        const std::string path = fmt::format("{}/splash/{}.png", Application::GetPackagedPath(), number);
        const WebRequest request(path, {.readsFiles = true});
        while (!request.IsDone())
            co_yield NextFrame;
        try {
            if (request.HasSucceeded())
                mTextures.emplace_back(Texture2D::Decode(request.GetBody()));
        } catch (const Error& failure) {
            Log::Error("SplashView::LoadTextures(): {}: {}", path, failure.what());
        }
    }
}

void SplashView::OpenView() {
    auto* image = Open() ? Find<Image>("img_fg") : nullptr;
    // No sequence starts here, so IsFinish() holds at once and SplashModule can close the view.
    if (!image || mTextures.empty())
        return;
    Play(*image);
    if (auto* canvas = GetRoot()->GetComponent<Canvas>())
        canvas->SetSortingOrder(1);
}

void SplashView::Play(Image& image) {
    const auto fade = [&](float alpha, float seconds) {
        return TransformExtensions::DOAlphaF(image.GetTransform(), alpha, seconds, /*snapping=*/false);
    };
    const std::shared_ptr<TweenSequence> sequence = StartSequence(&image);
    // A picture takes 0.01 + 1 + 1 + 1 = 3.01 seconds, so two take 6.02. The short first fade
    // makes the image transparent before a new picture fades in.
    for (const Ref<Texture2D>& texture : mTextures)
        sequence->AppendCallback([this, image = Ref(image), texture] { ShowPicture(*image, *texture); })
            .Append(fade(0, kBlankTime))
            .Append(fade(1, kFadeTime))
            .AppendInterval(kHoldTime)
            .Append(fade(0, kFadeTime));
    mSequence = sequence;
}

void SplashView::ShowPicture(Image& image, Texture2D& texture) {
    DestroyNow(mSprite);
    mSprite = Create<Sprite>(texture, Rect(), Vec2(0));
    image.SetSprite(mSprite.Get());
    image.SetNativeSize();
    // The axes are scaled apart: a 960x540 texture on a 1920x1080 canvas gets 2 by 2, and one of
    // another shape is stretched to fill it.
    if (const RectTransform* canvas = UIManager::Instance().GetUIRoot())
        image.GetTransform().SetLocalScale({canvas->GetSize() / mSprite->GetTextureSize(), 1});
}

void SplashView::CloseView() {
    if (!Close())
        return;
    // The sequence goes first, since its callbacks use the textures destroyed below.
    if (const TweenHandle sequence = std::move(mSequence))
        sequence->Kill();
    DestroyNow(mSprite);
    for (Ref<Texture2D>& texture : std::exchange(mTextures, {}))
        DestroyNow(texture);
    AssetManager::Instance().UnLoadUnuseAsset();
}

} // namespace vantor
