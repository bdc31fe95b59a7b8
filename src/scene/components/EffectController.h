#pragma once

#include "base/StringMap.h"
#include "engine/world/Transform.h"

namespace vantor::engine {
class Animator;
class ParticleSystem;
} // namespace vantor::engine

namespace vantor {

/// Plays, pauses and thins out an effect as a whole. It controls what the effect held when it was first active.
class EffectController : public engine::Component {
public:
    /// One of GameConst's quality levels; any other number shows everything.
    void SetQuality(int quality);
    /// `key` is "low", "mid" or "high".
    void SetQualityNode(std::string_view key, bool isShow);

    void PlayParitcle();
    void PauseParitcle();
    void StopParitcle();
    void ReplayParitcle();

private:
    void OnCreate() override;

    void Drive(float animatorSpeed, void (engine::ParticleSystem::*action)(bool withChildren));

    std::vector<engine::Ref<engine::Animator>> mAnimatorArr;
    std::vector<engine::Ref<engine::ParticleSystem>> mParticleSystemArr;
    NameMap<engine::Ref<engine::Transform>> mTransformList;
};

} // namespace vantor
