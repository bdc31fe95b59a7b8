/*
 * Plays a controller's state graph with one LayerPlayer per layer, all adding to a single pose.
 * Layers and parameter values are set up lazily: the calls that need them go through PrepareGraph,
 * and clearing mPrepared is how the animator is made to start over. In the animation step Animate
 * decides whether to move at all, and Advance then steps the layers, applies the pose and sends
 * the events, in that order.
 */
#include "engine/animation/Animator.h"

#include "base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Instantiate.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {

void Animator::SetController(AnimatorController* controller) {
    mController = controller;
    mPrepared = false;
}

void Animator::AdoptController(AnimatorController& controller) {
    // The controller adopted earlier is destroyed first, so the new one must be a different
    // object.
    DestroyNow(mAdopted);
    mAdopted = controller;
    SetController(&controller);
}

const StateGraph* Animator::PrepareGraph() {
    const StateGraph* graph = mController ? mController->GetGraph() : nullptr;
    // The flag is only set once there is a graph, so an animator that has no controller yet is
    // still set up when it gets one. mParameters keeps the order of the graph's parameters, which
    // lets FindParameter use one index for both.
    if (graph && !std::exchange(mPrepared, true)) {
        mLayers.assign(graph->layers.size(), {});
        mParameters.clear();
        for (const StateGraph::Parameter& parameter : graph->parameters)
            mParameters.push_back(parameter.value);
    }
    return graph;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Enter(stateHash, layer, normalizedTime, 0);
}

void Animator::CrossFade(int stateHash, float seconds, int layer) {
    Enter(stateHash, layer, 0, seconds);
}

void Animator::Enter(int stateHash, int layer, float normalizedTime, float fadeSeconds) {
    const StateGraph* graph = PrepareGraph();
    if (!graph)
        return;
    for (int at = 0; at < std::ssize(mLayers); ++at) {
        const LayerPlayer::Source source{*mController, graph->layers[at]};
        // The first match ends the search, so with kAnyLayer the lowest layer that holds the state
        // plays it. The start is given in passes and turned into a playing time: 0.5 of a clip of
        // length 4 starts at 2.
        for (std::size_t state = 0; state < source.layer.states.size(); ++state)
            if (source.layer.states[state].hash == stateHash && (layer == at || layer == kAnyLayer))
                return mLayers[at].Enter(state, double{normalizedTime} * LayerPlayer::GetLength(source, state),
                                         fadeSeconds);
    }
    Log::Warning("The animator of '{}' has no state {}", GetName(), stateHash);
}

AnimatorStateInfo Animator::GetCurrentState(int layer) {
    const StateGraph* graph = PrepareGraph();
    if (!graph || layer < 0 || layer >= std::ssize(mLayers))
        return {};
    const LayerPlayer::Source source{*mController, graph->layers[layer]};
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Passes are counted in double; one too large for a float must be limited before the cast,
    // which is undefined beyond that range.
    return {source.layer.states[mLayers[layer].GetState()].hash,
            static_cast<float>(Clamp(mLayers[layer].GetPasses(source), -kLargest, kLargest))};
}

// The pointer leads into mParameters, so it holds only until the parameters are next set up.
int* Animator::FindParameter(int hash) {
    const StateGraph* graph = PrepareGraph();
    if (!graph)
        return nullptr;
    for (std::size_t i = 0; i < mParameters.size(); ++i)
        if (graph->parameters[i].hash == hash)
            return &mParameters[i];
    Log::Warning("The animator of '{}' has no parameter {}", GetName(), hash);
    return nullptr;
}

void Animator::SetInteger(int parameterHash, int value) {
    if (int* parameter = FindParameter(parameterHash))
        *parameter = value;
}

int Animator::GetInteger(int parameterHash) {
    const int* parameter = FindParameter(parameterHash);
    return parameter ? *parameter : 0;
}

void Animator::Advance(float seconds) {
    const StateGraph* graph = PrepareGraph();
    // Applying the pose and sending events can run code that calls Advance again; the flag turns
    // that call into nothing, and the scope guard clears it even when something throws.
    if (!graph || mAdvancing)
        return;
    mAdvancing = true;
    const ScopeExit done([this] { mAdvancing = false; });

    // Everything is worked out before any other code runs, so that code is free to change the animator.
    std::vector<AnimationEvent> events;
    for (std::size_t i = 0; i < mLayers.size(); ++i) {
        const LayerPlayer::Source source{*mController, graph->layers[i]};
        mLayers[i].Advance(source, double{seconds} * Speed, mParameters, events);
        mLayers[i].AddTo(mPose, source, GetTransform());
    }
    // Applied before the events go out, so receivers find the object in its new pose.
    mPose.Apply();
    AnimationEventReceiver::Send(events, GetSceneObject());
}

void Animator::ListFields(FieldVisitor& fields) {
    fields("controller", mController);
    fields("speed", Speed);
    fields("culling", Culling);
    fields("keepStateOnDisable", KeepStateOnDisable);
}

void Animator::OnCopied(const Object& source) {
    // The copied reference still points at the controller that the source owns and will destroy,
    // so the copy gets one of its own. A controller that was not adopted stays shared.
    if (mController && mController == static_cast<const Animator&>(source).mAdopted)
        AdoptController(Instantiate(*mController));
}

void Animator::OnEnable() {
    AnimationDriver::OnEnable();
    mPose.RetryMissingFields();
}

void Animator::OnDisable() {
    AnimationDriver::OnDisable();
    // Disabling just the component keeps its state; only an object that is no longer active in the
    // hierarchy makes it start over.
    if (!KeepStateOnDisable && !GetSceneObject().IsActiveInHierarchy())
        mPrepared = false;
}

void Animator::TearDown() {
    AnimationDriver::TearDown();
    DestroyNow(mAdopted);
}

void Animator::Animate(float seconds) {
    // A culled animator's time stands still, so it resumes where it stopped. Calling Advance
    // directly skips this test.
    if (Culling != AnimatorCulling::CullCompletely || !IsOutOfSight())
        Advance(seconds);
}

bool Animator::IsOutOfSight() const {
    bool drawn = false;
    bool seen = false;
    GetSceneObject().ForEachComponent<Renderer>(
        [&](const Renderer& renderer) {
            drawn |= renderer.IsRunning();
            seen |= renderer.IsVisible();
        },
        Search::Active);
    // Without a running renderer nothing can be seen or unseen, so an animator that moves only
    // other things is not culled.
    return drawn && !seen;
}

} // namespace vantor::engine
