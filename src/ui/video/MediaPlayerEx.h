#pragma once

#include "engine/video/VideoPlayer.h"
#include "ui/video/IVideo.h"

namespace vantor {

/// Plays films with the engine's player, and shows them on the child "image". A film asked for before DoStart is
/// opened then.
class MediaPlayerEx final : public engine::Component, public IVideo {
public:
    void Init() override;
    void DoStart() override;
    void PlayVideo(std::string moviePath, bool loop) override;
    bool GetVideoPlaying() const override { return mMediaPlayer && mMediaPlayer->IsPlaying(); }
    void Play() override;
    void Stop() override;
    void Pause() override;
    void SetEndHandler(std::function<void()> handler) override { mPlayEndHandler = std::move(handler); }

private:
    void AddDisplay();
    void Open();

    engine::Ref<engine::VideoPlayer> mMediaPlayer;
    std::string mVideoPath;
    bool mIsInit = false;
    bool mIsLoop = false;
    std::function<void()> mPlayEndHandler;
};

} // namespace vantor
