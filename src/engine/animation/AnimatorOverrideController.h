#pragma once

#include "engine/animation/AnimatorController.h"

namespace vantor::engine {

/// Another controller's states with some of the clips exchanged, so that many characters share one graph.
class AnimatorOverrideController final : public AnimatorController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(AnimatorController* base) : mBase(base) {}

    /// Plays `clip` in every state whose authored clip is called `slot`; null takes the override back.
    void Override(std::string_view slot, AnimationClip* clip);

    const StateGraph* GetGraph() const override { return mBase ? mBase->GetGraph() : nullptr; }
    AnimationClip* GetClipOf(const StateGraph::State& state) const override;

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

private:
    struct Exchange {
        std::string slot;
        Ref<AnimationClip> clip;

        void ListFields(FieldVisitor& fields);
    };

    Ref<AnimatorController> mBase;
    std::vector<Exchange> mOverrides;
};

} // namespace vantor::engine
