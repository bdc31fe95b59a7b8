/*
 * Plays camera shakes in the order they were added, giving one displacement per call of Advance.
 * Reset sets the time that delays count from, Add appends shakes against that time, and StartNext
 * makes the first one current; from then on Advance moves along the queue by itself.
 */
#include "scene/camera/ShakeQueue.h"

#include "engine/world/Time.h"

namespace vantor {
namespace {

/// One cycle as `phase` goes from 0 to 1, with its trough at a quarter and its crest at three quarters.
double TriangleWave(double phase) {
    return phase <= 0.25 ? -4 * phase : phase <= 0.75 ? 4 * (phase - 0.5) : 4 * (1 - phase);
}

} // namespace

void ShakeQueue::Reset() {
    *this = {};
    mShakeStandardTime = engine::Time::GetTime();
}

void ShakeQueue::Add(const Vec3& weights, int cycles, float cycleSeconds, float delay) {
    if (cycles > 0 && cycleSeconds > 0)
        mInfos.push_back({weights, cycles, cycleSeconds, mShakeStandardTime + delay});
}

void ShakeQueue::StartNext() {
    if (mShakeIndex < mInfos.size()) {
        mCurrInfo = mInfos[mShakeIndex++];
    } else {
        mCurrInfo.reset();
        mInfos.clear();
    }
}

Vec3 ShakeQueue::Advance() {
    const double now = engine::Time::GetTime();
    if (!mCurrInfo || now < mCurrInfo->shakeStartTime)
        return {};
    double cycle = 0;
    const double phase = std::modf((now - mCurrInfo->shakeStartTime) / mCurrInfo->shakeCycleTime, &cycle);
    if (cycle >= mCurrInfo->shakeCycleNum) {
        StartNext();
        return {};
    }
    // The fade counts whole cycles, so it drops in steps: 1.25 cycles into a shake of 2, the
    // result is weights times 0.5 times -1.
    return mCurrInfo->weights * static_cast<float>((1 - cycle / mCurrInfo->shakeCycleNum) * TriangleWave(phase));
}

} // namespace vantor
