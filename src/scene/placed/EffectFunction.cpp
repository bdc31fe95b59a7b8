/*
 * Advances a clock on update, turns it into a progress from 0 to 1 and hands the curve's value
 * there to UpdateFun. The delay is counted once per start, not before each repeat.
 */
#include "scene/placed/EffectFunction.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"

namespace vantor {

using engine::Time;

void EffectFunction::ListFields(engine::FieldVisitor& fields) {
    fields("mPlayMode", mPlayMode);
    fields("mDuration", mDuration);
    fields("mDelayTime", mDelayTime);
    fields("mCurve", mCurve);
    fields("mReverse", mReverse);
    fields("mIgnoreTimeScale", mIgnoreTimeScale);
    fields("mPause", mPause);
}

void EffectFunction::Rewind() {
    mPause = mStarted = mPassIsOver = false;
}

void EffectFunction::OnUpdate() {
    if (mPause)
        return;
    const double now = mIgnoreTimeScale ? Time::GetUnscaledTime() : Time::GetTime();
    if (!std::exchange(mStarted, true)) {
        mElapseTime = 0;
        mStartTime = now + mDelayTime;
    }
    if (now < mStartTime)
        return;

    // The end of a pass is acted on one update late, so that its last value has been applied
    // first.
    if (std::exchange(mPassIsOver, false)) {
        mElapseTime = 0;
        mReverse ^= mPlayMode == EffectFunctionPlayMode::PingPong;
        if (mPlayMode == EffectFunctionPlayMode::Once) {
            mPause = true;
            mStarted = false;
            return;
        }
    }
    mElapseTime += mIgnoreTimeScale ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
    // Reversed, 0.5 into a duration of 2 gives (2 - 0.5) / 2 = 0.75. A zero duration stays at 0
    // instead of dividing.
    const float progress = mDuration == 0 ? 0 : Clamp01((mReverse ? mDuration - mElapseTime : mElapseTime) / mDuration);
    mPassIsOver = progress == (mReverse ? 0 : 1);
    UpdateFun(mCurve.Evaluate(progress));
}

} // namespace vantor
