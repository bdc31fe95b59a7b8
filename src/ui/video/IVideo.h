#pragma once

#include <functional>
#include <string>

namespace vantor {

/// What VideoController needs of a player.
class IVideo {
public:
    /// When the controller is created, and when it starts.
    virtual void Init() = 0;
    virtual void DoStart() = 0;

    /// Replaces the film that is playing.
    virtual void PlayVideo(std::string moviePath, bool loop) = 0;
    virtual bool GetVideoPlaying() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    /// The handler is called when a film that does not loop has played to its end.
    virtual void SetEndHandler(std::function<void()> handler) = 0;

protected:
    virtual ~IVideo() = default;
};

} // namespace vantor
