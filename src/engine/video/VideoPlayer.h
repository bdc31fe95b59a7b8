#pragma once

#include "engine/audio/Sound.h"
#include "engine/video/VideoDecoder.h"
#include "engine/world/Component.h"

namespace vantor::engine {

class Texture2D;
class VideoStream;
enum class VideoError;
struct VideoFrame;

std::string_view ToText(VideoError error);

/// Plays a film into a texture, which it owns, with its sound. It follows the unscaled frame clock, and stands still
/// while it is not running. A VideoDisplay shows it.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// The path of an MP4 file, or its HTTP or HTTPS URL.
    const std::string& GetUrl() const { return mUrl; }
    /// Stops what was playing.
    void SetUrl(std::string url);

    /// Goes on after a pause, and otherwise starts from the beginning. A failure is reported in a later frame.
    void Play();
    void Pause();
    /// Closes the film.
    void Stop();
    bool IsPlaying() const { return mPlaying; }
    double GetTime() const { return mTime; }

    /// Null until the first picture, and again after Stop. A finished film keeps its last one.
    Texture2D* GetTexture() const;

    void ListFields(FieldVisitor& fields) override;

    bool Loop = false;
    /// Seconds that a film from the network may go without a byte arriving; then it fails to load or decode.
    double NetworkTimeout = kVideoNetworkTimeout;
    /// At the end of a film that does not loop.
    std::function<void()> OnFinished;
    /// The player has stopped, and logged the reason as a warning.
    std::function<void(VideoError)> OnError;

private:
    void OnDisable() override { Hold(); }
    void OnDestroy() override { Stop(); }
    void OnUpdate() override;

    void Show(const VideoFrame& frame);
    void ReachEnd(double endTime);
    void Fail(VideoError error, std::string reason);
    /// Stops and goes back to the beginning, keeping the last picture.
    void Close();
    /// Stops the clock and the sound until the next update.
    void Hold();

    std::string mUrl;
    std::unique_ptr<VideoStream> mStream;
    bool mPlaying = false;
    /// The time has been shown, and moves on with the next frame.
    bool mRolling = false;
    double mTime = 0;
    Ref<Texture2D> mTexture;
    Sound mSound;
};

} // namespace vantor::engine
