/*
 * Keeps the clock that all tweens share: PlayTo turns the time since the start into a loop and a
 * moment within it, which the subclass draws in Show. The settings only store what PlayTo reads at
 * its next call.
 */
#include "engine/tween/Tween.h"

#include "base/Log.h"
#include "engine/world/Object.h"

#include <cmath>
#include <limits>

namespace vantor::engine {
namespace {

/// Lengths and frame times are floats, so their sums miss a round moment by this share of it.
constexpr double kRounding = 1e-6;

} // namespace

Tween::Tween(const Object* target) : mTarget(target ? target->GetHandle() : Handle()) {}

TweenHandle Tween::SetEase(Ease ease) {
    mEase = ease;
    return shared_from_this();
}

TweenHandle Tween::SetLoops(int loops) {
    mLoops = loops == 0 ? 1 : loops;
    return shared_from_this();
}

TweenHandle Tween::SetDelay(float seconds) {
    mDelay = seconds > 0 ? seconds : 0;
    return shared_from_this();
}

TweenHandle Tween::OnComplete(std::function<void()> callback) {
    if (!mEnded)
        mOnComplete = std::move(callback);
    return shared_from_this();
}

void Tween::Rewind() {
    mCurrentLoop = 0;
}

void Tween::Release() {
    mEnded = true;
    mOnComplete = nullptr;
}

double Tween::GetLength() const {
    return mLoops < 0 ? std::numeric_limits<double>::infinity() : mDelay + GetLoopLength() * mLoops;
}

// An exception from the subclass or the callback ends this tween alone and is logged, so the
// caller can go on with others.
bool Tween::PlayTo(double time) try {
    if (mTarget != Handle() && !Resolve(mTarget))
        Kill();
    const double reached = time * (1 + kRounding) + kRounding;
    if (mEnded || reached < mDelay)
        return !mEnded;

    const double length = GetLoopLength();
    const bool complete = reached >= GetLength();
    const double played = std::max(0.0, time - mDelay);
    // With a delay of 1, a length of 2 and 3 loops, time 6 gives played 5, loop 2 and the moment
    // 1. A length of 0 stays in loop 0, which also keeps fmod from dividing by zero.
    const double loop = complete ? mLoops - 1 : length > 0 ? std::floor(played / length) : 0;
    if (loop > mCurrentLoop) { // Loops that fit wholly inside one frame are skipped.
        OnLoopEnd();
        mCurrentLoop = loop;
    }
    Show(complete ? length : loop > 0 ? std::fmod(played, length) : played);
    if (!complete || mEnded)
        return !mEnded;

    mEnded = !mInSequence; // A sequence may play it again.
    // Runs a copy, since the callback of a step may replace mOnComplete while it is running.
    if (const auto callback = mOnComplete)
        callback();
    return false;
} catch (const std::exception& failure) {
    Log::Error("A tween failed: {}", failure.what());
    Kill();
    return false;
}

} // namespace vantor::engine
