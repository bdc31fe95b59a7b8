/*
 * Drives the engine's video player for one film at a time and attaches a display to the child
 * "image". Init has to come first, since it finds or adds the player, and DoStart later opens
 * whichever film was asked for in between. From then on PlayVideo opens films at once.
 */
#include "ui/video/MediaPlayerEx.h"

#include "base/CallIfSet.h"
#include "base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoDisplay.h"
#include "engine/world/SceneObject.h"
#include "resources/assets/AssetManager.h"

namespace vantor {

void MediaPlayerEx::Init() {
    mMediaPlayer = GetSceneObject().GetOrAddComponent<engine::VideoPlayer>();
    // The handler is looked up when the film ends, so it may be set or replaced after Init. The
    // Ref is tested first, because the player is a separate component and may outlast this one.
    mMediaPlayer->OnFinished = [self = engine::Ref<MediaPlayerEx>(this)] {
        if (self)
            CallIfSet(self->mPlayEndHandler);
    };
    mMediaPlayer->OnError = [](engine::VideoError error) {
        Log::Error("==============> Video Play Error : ========> Movie Error : {}", engine::ToText(error));
    };
    AddDisplay();
}

void MediaPlayerEx::AddDisplay() {
    const engine::Transform* image = GetTransform().Find("image");
    // Without the child the player still works, so this is a warning and the film runs unseen.
    if (!image)
        return Log::Warning("The video '{}' has no child \"image\", and plays unseen", GetName());
    auto& display = image->GetSceneObject().GetOrAddComponent<engine::VideoDisplay>();
    display.Player = mMediaPlayer;
    display.DefaultTexture = AssetManager::Instance().GetAssetObjWithType<engine::Texture2D>("default.ab", "empty_tex");
    if (!display.DefaultTexture)
        Log::Warning("The video '{}' has no default texture: \"empty_tex\" of \"default.ab\" is not loaded", GetName());
}

void MediaPlayerEx::DoStart() {
    // Set before the test of the path, so that later calls of PlayVideo open their film even if
    // none was waiting here.
    mIsInit = true;
    if (!mVideoPath.empty())
        Open();
}

void MediaPlayerEx::PlayVideo(std::string moviePath, bool loop) {
    // Before the start only the latest request is remembered: a second call replaces the path and
    // loop flag of the first.
    mVideoPath = std::move(moviePath);
    mIsLoop = loop;
    if (mIsInit)
        Open();
}

void MediaPlayerEx::Open() {
    if (!mMediaPlayer)
        return;
    // Address and loop flag are set before Play, so the film starts with both in force.
    mMediaPlayer->SetUrl(mVideoPath);
    mMediaPlayer->Loop = mIsLoop;
    mMediaPlayer->Play();
}

void MediaPlayerEx::Play() {
    // Does nothing until a film has been opened; one still waiting for DoStart is not started by
    // this.
    if (mMediaPlayer && !mMediaPlayer->GetUrl().empty())
        mMediaPlayer->Play();
}

void MediaPlayerEx::Stop() {
    // A film that is still waiting for the start is called off too.
    mVideoPath.clear();
    if (mMediaPlayer)
        mMediaPlayer->Stop();
}

void MediaPlayerEx::Pause() {
    if (mMediaPlayer)
        mMediaPlayer->Pause();
}

} // namespace vantor
