#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/world/Component.h"

namespace vantor {

/// Base of the curve tweens that artists put on effects: runs a curve over a duration, for a subclass to apply.
class EffectFunction : public engine::Component {
public:
    enum class EffectFunctionPlayMode { Once, Loop, PingPong };

    void ListFields(engine::FieldVisitor& fields) override;
    void OnFieldsSet() override { mCurve.Validate(); }

protected:
    virtual void UpdateFun(float /*curveValue*/) {}

    /// Makes it play again from the beginning, delay included, even if it has finished.
    void Rewind();

private:
    void OnUpdate() override;

    EffectFunctionPlayMode mPlayMode = EffectFunctionPlayMode::Once;
    float mDuration = 1;
    float mDelayTime = 0;
    engine::AnimationCurve mCurve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    bool mReverse = false;
    bool mIgnoreTimeScale = true;

    double mStartTime = 0;
    float mElapseTime = 0;
    bool mStarted = false;
    bool mPause = false;
    bool mPassIsOver = false;
};

} // namespace vantor
