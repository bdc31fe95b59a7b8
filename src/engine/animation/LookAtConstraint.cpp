/*
 * Turns the object towards the average position of its sources, weighted by their weights.
 */
#include "engine/animation/LookAtConstraint.h"

#include "base/Error.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Transform.h"

namespace vantor::engine {

void LookAtConstraint::Source::ListFields(FieldVisitor& fields) {
    fields("transform", transform);
    fields("weight", weight);
}

void LookAtConstraint::SetSourceWeight(int index, float weight) {
    if (index < 0 || index >= GetSourceCount())
        throw Error("the look-at constraint of '{}' has no source {}", GetName(), index);
    mSources[index].weight = weight;
}

void LookAtConstraint::ListFields(FieldVisitor& fields) {
    fields("sources", mSources);
}

void LookAtConstraint::Animate(float) {
    Vec3 sum;
    float totalWeight = 0;
    // Sources without a transform or a positive weight are left out of both sums. Weights 1 and 3
    // at x = 0 and x = 4 give 12 / 4 = 3.
    for (const Source& source : mSources)
        if (const Transform* transform = source.transform.Get(); transform && source.weight > 0) {
            sum += transform->GetPosition() * source.weight;
            totalWeight += source.weight;
        }
    // Also keeps the division from meeting a zero weight.
    if (totalWeight > 0)
        GetTransform().LookAt(sum / totalWeight);
}

} // namespace vantor::engine
