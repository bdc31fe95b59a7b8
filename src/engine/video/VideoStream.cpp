/*
 * Runs a decoder on its own thread and passes its output through a short queue. Decode fills items
 * from AwaitRoom and pushes them; the player peeks and pops, and popped items go back for reuse.
 * One mutex guards both lists, and one condition variable wakes either side.
 */
#include "engine/video/VideoStream.h"

#include "base/Error.h"

#include <utility>

namespace vantor::engine {
namespace {

constexpr std::size_t kFramesAhead = 4;

} // namespace

// The thread is the last member, so the queue and mutex it uses exist before it starts.
VideoStream::VideoStream(std::string address, double networkTimeout)
    : mAddress(std::move(address)), mNetworkTimeout(networkTimeout), mThread([this] { Decode(); }) {}

VideoStream::~VideoStream() {
    {
        // Set under the lock, so that the decoder cannot miss it between testing its condition and
        // going to sleep.
        const std::lock_guard lock(mMutex);
        mCancelled = true;
    }
    mChanged.notify_all();
    mThread.join();
}

VideoStream::Item* VideoStream::Peek() {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [&] { return !mItems.empty() || IsRemoteVideo(mAddress); });
    // The pointer outlives the lock: appending to a deque moves no items, and only Pop removes the
    // first.
    return mItems.empty() ? nullptr : &mItems.front();
}

void VideoStream::Pop() {
    const std::lock_guard lock(mMutex);
    mUsed.push_back(std::move(mItems.front()));
    mItems.pop_front();
    mChanged.notify_all();
}

VideoStream::Item VideoStream::AwaitRoom() {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [&] { return mItems.size() < kFramesAhead || mCancelled; });
    if (mUsed.empty())
        return {};
    Item item = std::move(mUsed.back());
    mUsed.pop_back();
    return item;
}

void VideoStream::Push(Item item) {
    const std::lock_guard lock(mMutex);
    mItems.push_back(std::move(item));
    mChanged.notify_all();
}

void VideoStream::Decode() {
    VideoError error = VideoError::LoadFailed;
    try {
        const std::unique_ptr<VideoDecoder> decoder = OpenVideo(mAddress, mCancelled, mNetworkTimeout);
        error = VideoError::DecodeFailed;
        // Must precede the first Push, whose lock makes the sound visible to whoever has seen an
        // item.
        if (std::optional<AudioSamples> sound = decoder->ReadSound())
            mSound = std::make_shared<const AudioSamples>(std::move(*sound));

        std::optional<double> endTime;
        for (Item item = AwaitRoom(); !mCancelled; item = AwaitRoom()) {
            if (decoder->ReadFrame(item.frame)) {
                item.kind = Item::Kind::Frame;
                endTime = item.frame.endTime;
            } else if (endTime) {
                item.kind = Item::Kind::End;
                // Taking the end time away means that a following round without a single picture
                // throws, instead of queueing ends for ever.
                item.frame.time = *std::exchange(endTime, std::nullopt);
            } else {
                throw Error("the film holds no pictures that can be decoded");
            }
            Push(std::move(item));
        }
    } catch (const std::exception& failure) {
        Push({Item::Kind::Failure, {}, error, failure.what()});
    }
}

} // namespace vantor::engine
