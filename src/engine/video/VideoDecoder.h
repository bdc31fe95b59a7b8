#pragma once

#include "engine/audio/AudioSamples.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace vantor::engine {

/// One decoded picture of a film.
struct VideoFrame {
    /// Seconds into the film at which it appears, and at which the next one is expected.
    double time = 0;
    double endTime = 0;
    int width = 0;
    int height = 0;
    /// RGBA, row by row from the bottom.
    Bytes pixels;
};

/// One open film: all that the engine needs from a platform's codecs. Its calls may block, are made on one thread,
/// and throw Error. A packet or frame that cannot be decoded is skipped, with one warning for the film, and lost sound
/// becomes silence, never past the end of the pictures.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    /// The whole sound track; nothing if there is none or it holds no samples. Before any frame is read.
    virtual std::optional<AudioSamples> ReadSound() = 0;
    /// Overwrites `frame` with the next one. False at the end, after which the film starts again.
    virtual bool ReadFrame(VideoFrame& frame) = 0;
};

/// Whether the address is an HTTP or HTTPS URL. Any other is a file's path, with or without "file://".
bool IsRemoteVideo(const std::string& address);

/// Seconds that a film from the network may go without a byte arriving before it fails.
constexpr double kVideoNetworkTimeout = 10;

/// Opens an MP4 film with FFmpeg. Once `cancelled` is set, whatever the decoder is doing fails soon. Throws Error.
std::unique_ptr<VideoDecoder> OpenVideo(const std::string& address, const std::atomic<bool>& cancelled,
                                        double networkTimeout = kVideoNetworkTimeout);

} // namespace vantor::engine
