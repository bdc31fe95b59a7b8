#pragma once

#include "engine/world/Component.h"

namespace vantor {

class IVideo;

/// The scripts' way to play a film, on an interface object whose child "image" shows it.
class VideoController final : public engine::Component {
public:
    /// Activates the object and plays video/<name>.mp4: the packaged one if `useStreaming`, and otherwise a
    /// downloaded one if there is one.
    void PlayWithName(std::string_view name, bool loop, bool useStreaming);
    bool GetVideoPlaying() const;
    void Play();
    void Pause();
    void Stop();
    void SetPlayEndHandler(std::function<void()> handler);

    static std::string GetMoviePath(std::string_view name, bool useStreaming);

private:
    void OnCreate() override { GetPlayer(); }
    void OnStart() override;

    /// Added on first use, so that calls also work on an object that has never been active.
    IVideo& GetPlayer();

    engine::Ref<engine::Component> mPlayer;
};

} // namespace vantor
