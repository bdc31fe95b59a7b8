/*
 * Keeps two positions for one sound. mStartTime, held against the frame clock, answers whether and
 * where it is playing, while mPosition is moved on by the output's thread as it mixes. mSamples is
 * set just as long as the mixer lists the sound, so AddTo can rely on it.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/Mixer.h"
#include "engine/world/Time.h"

namespace vantor::engine {

void Sound::Play(std::shared_ptr<const AudioSamples> samples, double delay) {
    Stop();
    if (!samples || samples->GetFrameCount() == 0)
        return;
    // These need no lock, as Stop has taken the sound off the mixer's list. A delay of 0.5 at a
    // rate of 44100 puts mPosition at -22050.
    mSamples = std::move(samples);
    mStartTime = Time::GetUnscaledTime() + delay;
    mPosition = -delay * mSamples->rate;
    Mixer::Get().Add(*this);
}

void Sound::Stop() {
    // Comes before the reset, so that the output's thread is done with the samples when they are
    // let go.
    if (mSamples)
        Mixer::Get().Remove(*this);
    mSamples.reset();
}

double Sound::GetElapsed() const {
    return Time::GetUnscaledTime() - mStartTime;
}

bool Sound::IsPlaying() const {
    return mSamples && (mLoop || GetElapsed() < mSamples->GetSeconds());
}

double Sound::GetTime() const {
    return IsPlaying() ? std::fmod(std::max(GetElapsed(), 0.0), mSamples->GetSeconds()) : 0;
}

// When a looping sound of 2 seconds is 5 seconds in, GetTime is 1. The start moves to 1 second
// ago, and without the loop 1 second remains.
void Sound::SetLoop(bool loop) {
    if (loop == mLoop)
        return;
    // A sound that has ended stays ended, and one that stops looping finishes the pass it is in.
    if (!IsPlaying())
        Stop();
    else if (GetElapsed() > 0)
        mStartTime = Time::GetUnscaledTime() - GetTime();
    const std::lock_guard lock(Mixer::Get().mMutex);
    mLoop = loop;
}

void Sound::SetGains(Vec2 gains) {
    // Spares the lock when a late update brings no change.
    if (gains == mGains)
        return;
    const std::lock_guard lock(Mixer::Get().mMutex);
    mGains = gains;
}

void Sound::AddTo(std::span<float> frames) {
    const std::size_t count = mSamples->GetFrameCount();
    const double length = static_cast<double>(count);
    // Samples at 44100 advance 0.91875 of a frame for each frame of output.
    const double step = static_cast<double>(mSamples->rate) / AudioOutput::kRate;
    const Vec2 gains = mGains / 32768.0f;
    // With one channel, both sides read the same value.
    const auto frameAt = [&](std::size_t index) {
        const std::int16_t* frame = &mSamples->values[index * mSamples->channels];
        return Vec2(frame[0], frame[mSamples->channels - 1]);
    };

    for (std::size_t i = 0; i + 1 < frames.size(); i += 2, mPosition += step) {
        if (mPosition < 0)
            continue;
        if (mPosition >= length) {
            if (!mLoop)
                return;
            // Keeps the fraction, so that the loop's seam does not shift the timing: 100.4 of 100
            // frames becomes 0.4.
            mPosition = std::fmod(mPosition, length);
        }
        const auto index = static_cast<std::size_t>(mPosition);
        // The last frame blends into the first when looping, and otherwise into itself, which
        // keeps the read within the samples.
        const std::size_t next = index + 1 < count ? index + 1 : mLoop ? 0 : index;
        const Vec2 value = glm::mix(frameAt(index), frameAt(next), static_cast<float>(mPosition - index)) * gains;
        frames[i] += value.x;
        frames[i + 1] += value.y;
    }
}

} // namespace vantor::engine
