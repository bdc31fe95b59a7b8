/*
 * Controls all animators and particle systems below one object together. OnCreate gathers them
 * once, along with the nodes for the quality levels, and the other methods work on those lists.
 * Entries are checked before each use, since a node may not be found and a reference may be empty.
 */
#include "scene/components/EffectController.h"

#include "core/GameConst.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/world/SceneObject.h"

namespace vantor {

using engine::ParticleSystem;

void EffectController::OnCreate() {
    mAnimatorArr = GetSceneObject().GetComponentsInChildren<engine::Animator>(engine::Search::All);
    mParticleSystemArr = GetSceneObject().GetComponentsInChildren<ParticleSystem>(engine::Search::All);
    mTransformList.emplace(GameConst::LowKey, GetTransform().Find(GameConst::LowPath));
    mTransformList.emplace(GameConst::MidKey, GetTransform().Find(GameConst::MidPath));
    mTransformList.emplace(GameConst::HighKey, GetTransform().Find(GameConst::HighPath));
}

// Simple hides both the middle and the high node, Good hides just the high one, and other values
// show both. The low node is left as it is.
void EffectController::SetQuality(int quality) {
    SetQualityNode(GameConst::MidKey, quality != GameConst::Simple);
    SetQualityNode(GameConst::HighKey, quality != GameConst::Simple && quality != GameConst::Good);
}

void EffectController::SetQualityNode(std::string_view key, bool isShow) {
    if (const auto* node = FindValue(mTransformList, key); node && *node)
        (*node)->GetSceneObject().SetActive(isShow);
}

// Passes false for withChildren because the list already holds the systems of the children, each
// of which gets its own call.
void EffectController::Drive(float animatorSpeed, void (ParticleSystem::*action)(bool)) {
    for (const engine::Ref<engine::Animator>& animator : mAnimatorArr)
        if (animator)
            animator->Speed = animatorSpeed;
    for (const engine::Ref<ParticleSystem>& system : mParticleSystemArr)
        if (system)
            (*system.*action)(false);
}

void EffectController::PlayParitcle() {
    Drive(1, &ParticleSystem::Play);
}

void EffectController::PauseParitcle() {
    Drive(0, &ParticleSystem::Pause);
}

void EffectController::StopParitcle() {
    Drive(0, &ParticleSystem::Stop);
}

void EffectController::ReplayParitcle() {
    for (const engine::Ref<engine::Animator>& animator : mAnimatorArr)
        if (animator && animator->IsRunning()) {
            // Pausing and stopping leave the speed at 0, so without this a replayed animator would
            // stay frozen on its first frame.
            animator->Speed = 1;
            if (const int state = animator->GetCurrentState().hash)
                animator->Play(state, 0, 0);
        }
    for (const engine::Ref<ParticleSystem>& system : mParticleSystemArr)
        if (system) {
            system->Simulate(0, false);
            system->Play(false);
        }
}

} // namespace vantor
