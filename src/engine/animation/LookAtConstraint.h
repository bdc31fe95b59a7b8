#pragma once

#include "engine/animation/AnimationDriver.h"

#include <vector>

namespace vantor::engine {

/// Turns its object towards the weighted middle of its sources, after the animators and directors have moved it.
/// While the sources weigh nothing it leaves the object alone.
class LookAtConstraint final : public AnimationDriver {
public:
    LookAtConstraint() : AnimationDriver(Stage::Constraints) {}

    void AddSource(Transform* transform, float weight) { mSources.push_back({transform, weight}); }
    int GetSourceCount() const { return static_cast<int>(mSources.size()); }
    /// Throws Error for an index out of range.
    void SetSourceWeight(int index, float weight);

    void ListFields(FieldVisitor& fields) override;

private:
    struct Source {
        Ref<Transform> transform;
        float weight = 1;

        void ListFields(FieldVisitor& fields);
    };

    void Animate(float seconds) override;

    std::vector<Source> mSources;
};

} // namespace vantor::engine
