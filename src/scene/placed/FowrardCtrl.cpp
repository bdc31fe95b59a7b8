/*
 * Turns the object a step per update towards a set direction, and runs only while there is some
 * way to go: SetFowrard enables it and arrival disables it.
 */
#include "scene/placed/FowrardCtrl.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace vantor {
namespace {

// A cosine, about 8 degrees for unit vectors, so directions are expected to have length 1.
constexpr float kAligned = 0.99f;
constexpr float kUnitsPerSecond = 30;

} // namespace

void FowrardCtrl::ListFields(engine::FieldVisitor& fields) {
    fields("forward", mForward);
}

void FowrardCtrl::SetFowrard(const Vec3& direction) {
    mForward = direction;
    SetEnabled(!TryArrive());
}

bool FowrardCtrl::TryArrive() {
    if (glm::dot(GetTransform().GetForward(), mForward) <= kAligned)
        return false;
    GetTransform().SetRotation(LookRotation(mForward));
    return true;
}

void FowrardCtrl::OnUpdate() {
    if (TryArrive())
        return SetEnabled(false);
    engine::Transform& transform = GetTransform();
    const Vec3 current = transform.GetForward();
    // Heading straight for the opposite direction would shrink the vector rather than turn it.
    const Vec3 gap = (glm::dot(current, mForward) < -kAligned ? transform.GetRight() : mForward) - current;
    // Capped at the gap so that it cannot overshoot; a frame of 0.02 seconds allows 0.6.
    const float step = std::min(glm::length(gap), kUnitsPerSecond * engine::Time::GetDeltaTime());
    transform.SetRotation(LookRotation(current + Normalized(gap) * step));
}

} // namespace vantor
