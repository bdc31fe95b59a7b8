#pragma once

#include "engine/video/VideoDecoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vantor::engine {

/// Why a film stopped: it could not be opened, or its pictures could not be decoded.
enum class VideoError { LoadFailed, DecodeFailed };

/// Decodes a film a few frames ahead, over and over, on a thread of its own that ends with the stream.
class VideoStream {
public:
    struct Item {
        enum class Kind { Frame, End, Failure };

        Kind kind = Kind::Frame;
        /// An end has only its time.
        VideoFrame frame;
        VideoError error = VideoError::LoadFailed;
        std::string reason;
    };

    VideoStream(std::string address, double networkTimeout);
    ~VideoStream();

    /// The next item, which stays until Pop; a failure is the last. It waits for a file's decoder, so that a film
    /// keeps to any clock, but never for the network: then it is null while nothing has arrived.
    Item* Peek();
    void Pop();

    /// Null if the film has none. Ask once an item has been seen.
    const std::shared_ptr<const AudioSamples>& GetSound() const { return mSound; }

private:
    void Decode();
    /// A used item, for the sake of its buffer, as soon as the queue has room.
    Item AwaitRoom();
    void Push(Item item);

    const std::string mAddress;
    const double mNetworkTimeout;
    std::shared_ptr<const AudioSamples> mSound;
    std::atomic<bool> mCancelled = false;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Item> mItems;
    std::vector<Item> mUsed;
    std::thread mThread;
};

} // namespace vantor::engine
