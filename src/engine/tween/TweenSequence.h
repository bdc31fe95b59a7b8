#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace vantor::engine {

/// Plays its steps one after another, and owns them. Each keeps its own ease, delay, loops and completion callback,
/// and reads its start value when its turn first comes. One that has ended early still takes its time.
class TweenSequence final : public Tween {
public:
    explicit TweenSequence(const Object* target) : Tween(target) {}

    /// Takes over a tween that was started in this frame. Throws Error if it belongs to a sequence already, or if
    /// this sequence does.
    TweenSequence& Append(TweenHandle step);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);

private:
    double GetLoopLength() const override;
    void Show(double time) override;
    void OnLoopEnd() override;
    void Rewind() override;
    void Release() override;

    void RewindSteps();

    std::vector<TweenHandle> mSteps;
    std::size_t mCurrentStep = 0;
    double mCurrentStepStart = 0;
};

} // namespace vantor::engine
