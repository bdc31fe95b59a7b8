/*
 * Stands in for a base controller, exchanging clips by name and asking the base, which may itself
 * be an override, for the rest.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include "base/Error.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

void AnimatorOverrideController::Exchange::ListFields(FieldVisitor& fields) {
    fields("slot", slot);
    fields("clip", clip);
}

void AnimatorOverrideController::Override(std::string_view slot, AnimationClip* clip) {
    // Removing first keeps a slot from being entered twice.
    std::erase_if(mOverrides, [&](const Exchange& exchange) { return exchange.slot == slot; });
    if (clip)
        mOverrides.push_back({std::string(slot), clip});
}

// Slots match the authored clip's name, not the name of what a base puts in its place.
AnimationClip* AnimatorOverrideController::GetClipOf(const StateGraph::State& state) const {
    if (const AnimationClip* authored = state.clip.Get())
        for (const Exchange& exchange : mOverrides)
            if (exchange.clip && exchange.slot == authored->GetName())
                return exchange.clip.Get();
    return mBase ? mBase->GetClipOf(state) : nullptr;
}

void AnimatorOverrideController::ListFields(FieldVisitor& fields) {
    fields("base", mBase);
    fields("overrides", mOverrides);
}

void AnimatorOverrideController::OnFieldsSet() {
    // A chain of 16 override controllers, this one included, passes; a 17th throws.
    constexpr int kLongestChain = 16;
    const AnimatorOverrideController* link = this;
    for (int length = 0; link; ++length, link = Cast<AnimatorOverrideController>(link->mBase.Get()))
        if (length == kLongestChain) {
            // Cut before throwing, or GetGraph and GetClipOf could recurse without end.
            mBase = nullptr;
            throw Error("the bases of '{}' go round in a circle", GetName());
        }
}

} // namespace vantor::engine
