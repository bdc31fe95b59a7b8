/*
 * Plays one layer of a state graph as a stack of states, the current one last and those fading out
 * before it. Advance moves their times, collects events, raises the fade and then takes at most
 * one transition through Enter. AddTo blends the result into a pose, with weights that add up to
 * 1.
 */
#include "engine/animation/LayerPlayer.h"

#include "engine/animation/Pose.h"

#include <utility>

namespace vantor::engine {

void LayerPlayer::Enter(std::size_t state, double time, float fadeSeconds) {
    // A state that has not been shown yet is nothing to fade from.
    if (!(fadeSeconds > 1e-6f) || !mPlaying[0].started) {
        *this = {};
        // The reset above left one entry and a fade of 1, so the state shows at full weight at
        // once.
        mPlaying[0] = {state, time};
        return;
    }

    // Freezes what shows now as the shares of the new fade. With one state fading out and mFade at
    // 0.25, the shares become 0.75 and 0.25, and the picture does not jump.
    for (std::size_t i = 0; i < mCount; ++i)
        mPlaying[i].share = GetWeight(i);
    const auto end = mPlaying.begin() + mCount;
    const auto faintest =
        std::min_element(mPlaying.begin(), end, [](const Playing& a, const Playing& b) { return a.share < b.share; });
    // Makes room, or drops a state that shows nothing. The other shares are scaled to add up to 1
    // again: without a share of 0.1, they are divided by 0.9.
    if (mCount == mPlaying.size() || faintest->share == 0) {
        const float kept = 1 - faintest->share;
        std::move(faintest + 1, end, faintest);
        --mCount;
        for (Playing& playing : mPlaying)
            playing.share /= kept;
    }
    mPlaying[mCount++] = {state, time};
    mFade = 0;
    mFadeRate = 1 / fadeSeconds;
}

float LayerPlayer::GetLength(const Source& source, std::size_t state) {
    const AnimationClip* clip = source.controller.GetClipOf(source.layer.states[state]);
    return clip && clip->GetLength() > 0 ? clip->GetLength() : 1;
}

double LayerPlayer::GetPasses(const Source& source) const {
    const double passes = mPlaying[mCount - 1].time / GetLength(source, GetState());
    // Summed frame lengths may fall a hair short of the end that they add up to.
    return std::abs(passes - std::round(passes)) < 1e-6 ? std::round(passes) : passes;
}

const StateGraph::Transition* LayerPlayer::FindDueTransition(const Source& source,
                                                             std::span<const int> parameters) const {
    const auto isDue = [&](const StateGraph::Transition& transition) {
        // A negative speed makes the passes negative, so their size is compared: -1.5 passes meet
        // an exit time of 1.
        return std::abs(GetPasses(source)) >= transition.exitTime &&
               std::all_of(transition.conditions.begin(), transition.conditions.end(), [&](const auto& condition) {
                   return condition.IsMetBy(parameters[condition.parameterIndex]);
               });
    };
    // Without the first test, a transition whose conditions stay met would restart its own target
    // again and again.
    for (const StateGraph::Transition& transition : source.layer.anyStateTransitions)
        if (transition.stateIndex != GetState() && isDue(transition))
            return &transition;
    for (const StateGraph::Transition& transition : source.layer.states[GetState()].transitions)
        if (isDue(transition))
            return &transition;
    return nullptr;
}

void LayerPlayer::Advance(const Source& source, double seconds, std::span<const int> parameters,
                          std::vector<AnimationEvent>& events) {
    for (Playing& playing : std::span(mPlaying).first(mCount)) {
        const StateGraph::State& state = source.layer.states[playing.state];
        const double from = std::exchange(playing.time, playing.time + seconds * state.speed);
        const bool isFirstStep = !std::exchange(playing.started, true);
        if (const AnimationClip* clip = source.controller.GetClipOf(state))
            clip->CollectEvents(from, playing.time, isFirstStep, events);
    }

    // The size of the step counts, so a fade also goes forward when time runs backwards.
    mFade = static_cast<float>(std::min(mFade + std::abs(seconds) * mFadeRate, 1.0));
    if (mFade > 1 - 1e-5f) {
        mFade = 1;
        // The current state moves to the front and the faded ones are forgotten: of three entries,
        // index 2 goes to 0.
        mPlaying[0] = mPlaying[std::exchange(mCount, 1) - 1];
    }
    if (const StateGraph::Transition* transition = FindDueTransition(source, parameters))
        Enter(transition->stateIndex, 0, transition->duration);
}

void LayerPlayer::AddTo(Pose& pose, const Source& source, Transform& root) const {
    for (std::size_t i = 0; i < mCount; ++i)
        if (const AnimationClip* clip = source.controller.GetClipOf(source.layer.states[mPlaying[i].state]))
            pose.Add(root, *clip, clip->Wrap(mPlaying[i].time), GetWeight(i));
    pose.EndLayer();
}

} // namespace vantor::engine
