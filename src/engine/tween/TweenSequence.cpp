/*
 * Lays tweens end to end: Show plays the current step up to its share of the time and moves on
 * when that step is done, keeping the place in mCurrentStep and mCurrentStepStart between calls.
 */
#include "engine/tween/TweenSequence.h"

#include "base/Error.h"
#include "engine/tween/Tweens.h"

namespace vantor::engine {
namespace {

TweenHandle StartPause(float seconds) {
    return StartTween<float>(
        nullptr, [] { return 0.0f; }, [](float) {}, 0, seconds);
}

} // namespace

TweenSequence& TweenSequence::Append(TweenHandle step) {
    // A sequence is complete before it becomes a step, which also rules out cycles.
    if (step->mInSequence || mInSequence || step.get() == this)
        throw Error("A tween can be appended only once, and only to a sequence that is not a step itself");
    if (IsActive()) {
        step->mInSequence = true;
        mSteps.push_back(std::move(step));
    }
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    return Append(StartPause(seconds));
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    // A pause of no length completes the first time it is played, which runs the callback.
    return Append(StartPause(0)->OnComplete(std::move(callback)));
}

double TweenSequence::GetLoopLength() const {
    double length = 0;
    for (const TweenHandle& step : mSteps)
        length += step->GetLength();
    return length;
}

void TweenSequence::Show(double time) {
    // At the end each remaining step gets its own full length, so that rounding in the summed
    // lengths cannot leave one unfinished.
    const bool atEnd = time >= GetLoopLength();
    for (; IsActive() && mCurrentStep < mSteps.size(); ++mCurrentStep) {
        Tween& step = *mSteps[mCurrentStep];
        if (step.PlayTo(atEnd ? step.GetLength() : time - mCurrentStepStart))
            return;
        // A killed step still adds its length: if the first of two 2-second steps is killed at
        // 0.5, the second is given -1.5 and waits.
        mCurrentStepStart += step.GetLength();
    }
}

void TweenSequence::OnLoopEnd() {
    // Plays what is left of the loop before rewinding, so a long frame does not skip the callbacks
    // of its last steps.
    Show(GetLoopLength());
    RewindSteps();
}

void TweenSequence::Rewind() {
    Tween::Rewind();
    RewindSteps();
}

void TweenSequence::RewindSteps() {
    mCurrentStep = 0;
    mCurrentStepStart = 0;
    for (const TweenHandle& step : mSteps)
        step->Rewind();
}

void TweenSequence::Release() {
    Tween::Release();
    for (const TweenHandle& step : mSteps)
        step->Release();
    mSteps.clear();
}

} // namespace vantor::engine
