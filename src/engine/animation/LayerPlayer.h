#pragma once

#include "engine/animation/AnimatorController.h"

#include <array>

namespace vantor::engine {

class Pose;
class Transform;

/// Where one layer of an animator stands: its current state, and those that are still fading out. It starts in the
/// layer's first state.
class LayerPlayer {
public:
    /// What the layer plays; it must be the same graph in every call.
    struct Source {
        const AnimatorController& controller;
        const StateGraph::Layer& layer;
    };

    /// Makes the state current from `time` seconds into its clip, fading from whatever shows now.
    void Enter(std::size_t state, double time, float fadeSeconds);

    std::size_t GetState() const { return mPlaying[mCount - 1].state; }
    /// Passes of the current state's clip so far. It goes on growing past 1, looping or not.
    double GetPasses(const Source& source) const;

    /// Moves on by `seconds`, appending the events that are met, and takes a transition that is due.
    void Advance(const Source& source, double seconds, std::span<const int> parameters,
                 std::vector<AnimationEvent>& events);
    void AddTo(Pose& pose, const Source& source, Transform& root) const;

    /// Of one pass. A state without a clip takes a second, so that it can still be left by time.
    static float GetLength(const Source& source, std::size_t state);

private:
    struct Playing {
        std::size_t state = 0;
        double time = 0;
        /// Its share of what is fading out.
        float share = 1;
        bool started = false;
    };

    float GetWeight(std::size_t index) const {
        return index + 1 == mCount ? mFade : mPlaying[index].share * (1 - mFade);
    }
    const StateGraph::Transition* FindDueTransition(const Source& source, std::span<const int> parameters) const;

    /// The current state comes last. When fades interrupt one another beyond this, the faintest state is dropped.
    std::array<Playing, 4> mPlaying;
    std::size_t mCount = 1;
    /// The current state's weight, and how much it gains each second.
    float mFade = 1;
    float mFadeRate = 0;
};

} // namespace vantor::engine
