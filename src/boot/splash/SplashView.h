#pragma once

#include "boot/views/BootView.h"
#include "engine/tween/Tween.h"

namespace vantor {

namespace engine {
class Image;
class Sprite;
class Texture2D;
} // namespace engine

/// Fades the packaged pictures splash/1.png, splash/2.png, ... in and out, over everything else that the boot shows.
/// It owns their textures until it closes.
class SplashView : public BootView {
public:
    static constexpr std::string_view kLayoutName = "ui_splash_view_desc";

    SplashView() : BootView(kInitialBundleName, kLayoutName) {}

    /// Reads as many pictures as the configuration asks for, and skips those that are missing or damaged.
    engine::Routine LoadTextures();

    void OpenView();
    void CloseView();

    /// Whether the last picture has faded, or there is nothing to show or to show it in.
    bool IsFinish() const { return !mSequence || !mSequence->IsActive(); }

private:
    void Play(engine::Image& image);
    void ShowPicture(engine::Image& image, engine::Texture2D& texture);

    std::vector<engine::Ref<engine::Texture2D>> mTextures;
    engine::Ref<engine::Sprite> mSprite;
    engine::TweenHandle mSequence;
};

} // namespace vantor
