#pragma once

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/animation/Pose.h"

namespace vantor::engine {

/// What an animator does while no camera sees it. The numbers are those of content and scripts.
enum class AnimatorCulling {
    AlwaysAnimate = 0,
    /// Stands still while it has running renderers and no camera sees any of them.
    CullCompletely = 2,
};

/// Where a layer of an animator stands.
struct AnimatorStateInfo {
    /// 0 if there is no such layer.
    int hash = 0;
    /// Passes of the clip so far; it goes on growing past 1.
    float normalizedTime = 0;
};

/// Plays a controller on its object and the descendants, and sends the clips' events to the object's receivers.
///
/// States and parameters are named by HashAnimationName. A state is current from the moment it is asked for, and
/// shows in the frame's animation step. An unknown state or parameter is a warning and changes nothing.
class Animator final : public AnimationDriver {
public:
    /// In place of a layer: the first that holds the state.
    static constexpr int kAnyLayer = -1;

    Animator() : AnimationDriver(Stage::Animators) {}

    AnimatorController* GetController() const { return mController.Get(); }
    /// Starts over, with the controller's first states and parameter values.
    void SetController(AnimatorController* controller);
    /// The same for one that was made for this animator alone, and is to be destroyed with it.
    void AdoptController(AnimatorController& controller);

    void Play(int stateHash, int layer = kAnyLayer, float normalizedTime = 0);
    /// Starts the state from its beginning, even if it is the current one.
    void CrossFade(int stateHash, float seconds, int layer = kAnyLayer);
    AnimatorStateInfo GetCurrentState(int layer = 0);

    void SetInteger(int parameterHash, int value);
    int GetInteger(int parameterHash);

    /// Moves on by `seconds` times the speed and shows the result now; 0 only shows it. Does nothing when called from
    /// within its own step.
    void Advance(float seconds);

    void ListFields(FieldVisitor& fields) override;
    void OnCopied(const Object& source) override;

    float Speed = 1;
    AnimatorCulling Culling = AnimatorCulling::AlwaysAnimate;
    /// Otherwise deactivating the object makes the animator start over.
    bool KeepStateOnDisable = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void TearDown() override;
    void Animate(float seconds) override;

    bool IsOutOfSight() const;
    /// The controller's graph, with the layers and parameters set up for it; null if there is none.
    const StateGraph* PrepareGraph();
    void Enter(int stateHash, int layer, float normalizedTime, float fadeSeconds);
    int* FindParameter(int hash);

    Ref<AnimatorController> mController;
    Ref<AnimatorController> mAdopted;
    bool mPrepared = false;
    bool mAdvancing = false;
    std::vector<LayerPlayer> mLayers;
    std::vector<int> mParameters;
    Pose mPose;
};

} // namespace vantor::engine
