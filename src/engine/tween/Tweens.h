#pragma once

// The ways to start a tween. Each plays from the next tween update on; one with no length jumps to its end there.

#include "base/Color.h"
#include "engine/tween/TweenSequence.h"

#include <type_traits>

namespace vantor::engine {

class Transform;

/// Moves a float, int, Vec2, Vec3 or Color to `end`, or turns a Quat to it by the shortest way. `get` gives the start
/// value once, when the delay is over; `set` is called at every update.
///
/// Neither is called once `target` is destroyed, and the tween then ends quietly. Without a target it runs to its end.
template <class T>
TweenHandle StartTween(const Object* target, std::type_identity_t<std::function<T()>> get,
                       std::type_identity_t<std::function<void(const T&)>> set, T end, float seconds);

/// An empty sequence, to be filled in the same frame.
std::shared_ptr<TweenSequence> StartSequence(const Object* target = nullptr);

enum class RotateMode {
    Shortest,
    /// Each angle runs from its present value in 0..360 to the one given, through any number of turns.
    Beyond360,
};

TweenHandle TweenLocalRotation(Transform& transform, const Vec3& degrees, float seconds, RotateMode mode);

/// Turns the transform, with y up, to face the point from where it stands when the tween starts.
TweenHandle TweenLookAt(Transform& transform, const Vec3& worldPoint, float seconds);

/// Leaves x and z to others.
TweenHandle TweenLocalY(Transform& transform, float y, float seconds);

} // namespace vantor::engine
