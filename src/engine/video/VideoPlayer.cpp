/*
 * Plays the items of a VideoStream against a clock of its own, mTime. OnUpdate opens the stream
 * when needed, moves the clock, and takes each item that has come due to Show, ReachEnd or Fail.
 * Hold stops clock and sound together, and the next running update starts both from the same time.
 */
#include "engine/video/VideoPlayer.h"

#include "base/CallIfSet.h"
#include "base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoStream.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"

namespace vantor::engine {

std::string_view ToText(VideoError error) {
    return error == VideoError::LoadFailed ? "LoadFailed" : "DecodeFailed";
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string url) {
    Stop();
    mUrl = std::move(url);
}

// Opens nothing yet: the first update does, so handlers set just after this call still hear of a
// failure.
void VideoPlayer::Play() {
    mPlaying = true;
    SetPhaseWanted(Phase::Update, true);
}

void VideoPlayer::Pause() {
    mPlaying = false;
    Hold();
}

void VideoPlayer::Stop() {
    Close();
    DestroyNow(mTexture);
}

Texture2D* VideoPlayer::GetTexture() const {
    return mTexture.Get();
}

void VideoPlayer::ListFields(FieldVisitor& fields) {
    fields("url", mUrl);
    fields("loop", Loop);
}

void VideoPlayer::Close() {
    Pause();
    mStream.reset();
    mTime = 0;
}

void VideoPlayer::Hold() {
    mRolling = false;
    mSound.Stop();
}

void VideoPlayer::OnUpdate() {
    if (!mPlaying)
        return SetPhaseWanted(Phase::Update, false);
    if (!mStream)
        mStream = std::make_unique<VideoStream>(mUrl, NetworkTimeout);
    // Time stands still while the network has nothing to show.
    if (!mStream->Peek())
        return Hold();
    // The first update after a hold adds no time, so a long wait skips no pictures; it restarts
    // the sound at the clock's place instead.
    if (std::exchange(mRolling, true))
        mTime += Time::GetUnscaledDeltaTime();
    else
        mSound.Play(mStream->GetSound(), -mTime);

    using Kind = VideoStream::Item::Kind;
    // Summed frame times can fall just short: ten steps of 0.1 make 0.9999999999999999, yet the
    // frame at 1 is due.
    constexpr double kTolerance = 1e-5;
    // After a slow frame several pictures are due, and the last one stays. A failure carries time
    // 0, so it is due at once. Both returns skip the Pop, as the stream may be gone by then.
    for (VideoStream::Item* item; (item = mStream->Peek()) && item->frame.time <= mTime + kTolerance; mStream->Pop())
        switch (item->kind) {
        case Kind::Frame: Show(item->frame); break;
        case Kind::End: return ReachEnd(item->frame.time);
        case Kind::Failure: return Fail(item->error, item->reason);
        }
}

void VideoPlayer::Show(const VideoFrame& frame) {
    if (!mTexture) {
        mTexture = Create<Texture2D>();
        mTexture->SetHidden(true);
        mTexture->SetWrapMode(WrapMode::Clamp);
    }
    if (mTexture->GetWidth() != frame.width || mTexture->GetHeight() != frame.height)
        mTexture->Resize(frame.width, frame.height);
    mTexture->WriteRegion(0, 0, frame.width, frame.height, frame.pixels);
}

void VideoPlayer::ReachEnd(double endTime) {
    if (Loop) {
        mStream->Pop();
        // Carries the overshoot into the next round: with an end at 2, a clock of 2.03 goes on at
        // 0.03, and one of 5 at 1. The max covers an end taken early by the tolerance.
        mTime = endTime > 0 ? std::fmod(std::max(mTime - endTime, 0.0), endTime) : 0;
        return mSound.Play(mStream->GetSound(), -mTime);
    }
    Close();
    CallIfSet(OnFinished);
}

// The reason is taken by value because Stop destroys the stream that holds the original. The
// handler comes last, so it may call Play or SetUrl.
void VideoPlayer::Fail(VideoError error, std::string reason) {
    Stop();
    Log::Warning("The video \"{}\" cannot be played: {}", mUrl, reason);
    CallIfSet(OnError, error);
}

} // namespace vantor::engine
